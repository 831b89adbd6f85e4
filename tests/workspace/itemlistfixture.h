#pragma once

#include "app/workspace/workspacemenus.h"
#include "classstore/loadfixture.h"
#include "classstore/vxclassstore.h"
#include "shell/icommandtarget.h"
#include "support/scoped_temp_folder.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QTimer>

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace vxtest {

// The pane as the owner of a list's or tree's context menu: takes every
// command and runs none.
class IdleCommandOwner final : public ICommandTarget {
public:
    bool Handles(Cmd) const override { return true; }
    void Update(Cmd, CommandState&) const override {}
    void Execute(Cmd) override {}
};

// The texts of a menu's entries, "-" for a separator.
inline std::vector<std::string> MenuTexts(const QMenu& menu)
{
    std::vector<std::string> texts;
    for (const QAction* action : menu.actions()) {
        texts.push_back(action->isSeparator() ? "-" : action->text().toStdString());
    }
    return texts;
}

// The texts of the pane's context menu of the kind.
inline std::vector<std::string> WorkspaceMenuTexts(std::int32_t kind)
{
    std::vector<std::string> texts;
    for (const MenuEntry& entry : WorkspaceMenuForKind(kind, false)) {
        texts.emplace_back(entry.separator ? "-" : std::string(MenuEntryText(entry)));
    }
    return texts;
}

// What a context-menu event on the widget shows: the texts of the popup it
// opens, which is closed at once; empty when none opens. Whether the widget
// took the event goes to accepted.
inline std::vector<std::string> MenuShownOn(QWidget& target, const QPoint& at, QContextMenuEvent::Reason reason,
                                            bool& accepted)
{
    std::vector<std::string> shown;
    QTimer closer;
    closer.setSingleShot(true);
    QObject::connect(&closer, &QTimer::timeout, [&shown] {
        if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
            shown = MenuTexts(*menu);
            menu->close();
        }
    });
    closer.start(0);
    QContextMenuEvent event(reason, at, target.mapToGlobal(at));
    event.setAccepted(false);
    QApplication::sendEvent(&target, &event);
    accepted = event.isAccepted();
    closer.stop();
    return shown;
}

// The lists fixture set (tests/fixtures/workspace/lists) copied to a
// temporary folder and loaded, with the log, the error display and the
// prompts recorded.
class ListsStoreTest : public ::testing::Test {
protected:
    ListsStoreTest()
    {
        std::filesystem::copy(std::string(VX_FIXTURES_DIR) + "/workspace/lists", folder.Path(),
                              std::filesystem::copy_options::recursive);
        EXPECT_EQ(store.LoadRootLibrary(folder.WideFile("Lists.vxcl")).GetRootResult(), S_OK);
    }

    template <class T>
    T& Item(const wchar_t* name)
    {
        T* item = store.FindItem<T>(name);
        EXPECT_NE(item, nullptr);
        return *item;
    }

    ScopedTempFolder folder;
    LogTranscript log;
    RecordingErrorDisplay errors;
    RecordingPrompt prompt;
    CVXClassStore store;
    IdleCommandOwner owner;
};

} // namespace vxtest
