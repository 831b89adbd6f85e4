#pragma once

#include "shell/documenttestsupport.h"
#include "preferencesfixture.h"
#include "recordinguidialogs.h"

#include "app/startup/editorsession.h"
#include "classstore/loadfixture.h"
#include "shell/commandrouter.h"

#include <QAction>
#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace vxtest {

// The real editor offscreen with scripted dialogs, a scripted user and the
// errors kept: what the menus, toolbars and keys of its window do.
class MenuSessionTest : public PreferencesTest {
protected:
    MenuSessionTest() : MenuSessionTest(&dialogs) {}
    // Null: the window's own dialogs, which the test answers as a user would.
    explicit MenuSessionTest(IUiDialogs* uiDialogs) : editor(std::make_unique<CEditorSession>(false, uiDialogs)) {}
    ~MenuSessionTest() override
    {
        editor->ShutDown();
        editor.reset();
    }

    CMainFrame& Frame() { return editor->GetMainFrame(); }
    CommandRouter& Router() { return Frame().GetCommandRouter(); }
    QAction* Action(Cmd id) { return Router().Action(id); }
    LibraryDocument* Document() { return editor->GetApplication().GetLibraryDocument(); }
    CVXClassStore& Store() { return Document()->GetClassStore(); }

    // The state after an update pass, as a menu shows it when it opens.
    bool Enabled(Cmd id)
    {
        Router().UpdateActions();
        return Action(id)->isEnabled();
    }
    bool Checked(Cmd id)
    {
        Router().UpdateActions();
        return Action(id)->isChecked();
    }
    // A menu entry or toolbar button chosen: the action's trigger.
    void Choose(Cmd id)
    {
        Router().UpdateActions();
        Action(id)->trigger();
    }

    void Open(const std::wstring& path) { ASSERT_NE(editor->GetApplication().OpenDocumentFile(path), nullptr); }

    // The window shown and active, so that its keys reach it; false where the
    // platform cannot activate it.
    bool ShowActive()
    {
        Frame().show();
        Frame().activateWindow();
        const bool active = QTest::qWaitForWindowActive(&Frame());
        Router().UpdateActions();
        return active;
    }
    void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QCoreApplication::processEvents();
        QTest::keyClick(&Frame(), key, modifiers);
    }

    doctest::ScriptedPrompt prompt;
    doctest::CapturedErrors errors;
    RecordingUiDialogs dialogs;
    std::unique_ptr<CEditorSession> editor;
};

// The real editor with the window's own dialogs.
class WindowDialogsSessionTest : public MenuSessionTest {
protected:
    WindowDialogsSessionTest() : MenuSessionTest(nullptr) {}
};

} // namespace vxtest
