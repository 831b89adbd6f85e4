#pragma once

#include <QObject>

#include <cstdio>
#include <functional>
#include <optional>
#include <string>

inline constexpr wchar_t kUnsavedChangesDropped[] =
    L"vxbxr: the automation server ends without a user; the unsaved changes to %ls are dropped\n";

// Decides when an automation server ends: when the module's lock is back at
// zero while the user has no control of the window. A user who has made the
// window his keeps the program until he closes it. The end is announced once,
// however often the lock falls to zero on the way out.
class CServerLifetime : public QObject {
    Q_OBJECT

public:
    // The path of a library with changes that ending now would drop, or none.
    using UnsavedChangesQuery = std::function<std::optional<std::wstring>()>;

    // displayGivesControl is false where no user can see the window (the
    // offscreen platform): showing it then gives nobody control.
    explicit CServerLifetime(bool displayGivesControl, std::FILE* stream = stderr);

    bool UserHasControl() const { return userControl_; }
    // The window was shown (control passes to the user where a display
    // allows it) or hidden (control goes back to the client).
    void SetWindowShown(bool shown);

    void SetUnsavedChangesQuery(UnsavedChangesQuery query) { unsavedChanges_ = std::move(query); }

    // Ends the server when the lock is at zero and the user has no control.
    void CheckLock();
    // Ends the server now, once: without user control one line on the stream
    // names unsaved changes that are dropped; then ending() is emitted.
    void End();
    bool IsEnding() const { return ending_; }

signals:
    void userControlChanged(bool control);
    void ending();

private:
    bool displayGivesControl_;
    std::FILE* stream_;
    bool userControl_ = false;
    bool ending_ = false;
    UnsavedChangesQuery unsavedChanges_;
};
