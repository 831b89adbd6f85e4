/*
 * Tracks whether the user has control and announces the end of the server once. Window changes set
 * the control flag, and lock checks read it.
 */
#include "app/automation/serverlifetime.h"

#include "globalinclude/utf8output.h"
#include "globalinclude/vxbxrmodule.h"
#include "platform/format.h"

CServerLifetime::CServerLifetime(bool displayGivesControl, std::FILE* stream)
    : displayGivesControl_(displayGivesControl), stream_(stream)
{
}

void CServerLifetime::SetWindowShown(bool shown)
{
    const bool control = shown && displayGivesControl_;
    if (control == userControl_) return;
    userControl_ = control;
    emit userControlChanged(control);
}

void CServerLifetime::CheckLock()
{
    if (!userControl_ && CVXBXRModule::Instance().GetLockCount() == 0) End();
}

void CServerLifetime::End()
{
    // The flag is set before the query and the signal, so a lock check that either one triggers
    // returns here without a second announcement.
    if (ending_) return;
    ending_ = true;
    // A user with control has answered the save prompt himself.
    if (!userControl_ && unsavedChanges_) {
        if (const std::optional<std::wstring> path = unsavedChanges_()) {
            vx::WriteUtf8(stream_, vx::Format(kUnsavedChangesDropped, *path));
        }
    }
    emit ending();
}
