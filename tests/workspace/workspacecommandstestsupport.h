/*
 * Gives the workspace command tests a real document on a private copy of the fixture libraries,
 * with recorders in place of the window, the view and the dialogs. The fixture opens the document,
 * looks up its libraries and hands the recorders to the commands; a test then sets the selection
 * and runs a command. The selection is shared: the commands read it, and so does the frame when it
 * deletes an item. Select therefore has to come before the command whose result is checked.
 */
#pragma once

#include "shell/itemoperations.h"
#include "app/workspace/commands/workspacecommands.h"
#include "classstore/loadfixture.h"
#include "shell/documenttestsupport.h"
#include "workspace/fakeworkspaceselection.h"
#include "workspace/recordingworkspaceview.h"
#include "app/recordinguidialogs.h"
#include "shell/imainframeservices.h"
#include "shell/itemkindtable.h"
#include "shell/librarydocument.h"
#include "classstore/vxclassstore.h"
#include "globalinclude/vxbxrmodule.h"
#include "objectmodel/omvxclasslibrary.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace wscmdstest {

// The main window's services as the commands call them: each call recorded,
// and the delete done as the window does it, from the library of the pane's
// selection for the kinds deleted per library.
class CommandsFrame final : public IMainFrameServices {
public:
    struct Call {
        std::string service;
        std::int32_t kind = 0;
        ItemPtr item;
    };

    // Keeps a reference, so the selection has to outlive the frame and later changes to it are
    // seen here.
    explicit CommandsFrame(const IWorkspaceSelection& selection) : selection_(selection) {}

    // The frame offers no store of its own; tests reach the store through the document.
    CVXClassStore* GetActiveStore() override { return nullptr; }
    void ShowItemProperties(std::int32_t kind, ItemPtr item) override { Record("ShowItemProperties", kind, item); }
    void ShowPropertiesDialog(std::int32_t kind, ItemPtr item) override { Record("ShowPropertiesDialog", kind, item); }
    void CheckConstruct(std::int32_t kind, ItemPtr item) override { Record("CheckConstruct", kind, item); }
    bool CheckBeforeCompile() override { return true; }
    void OnCheckLibrary() override {}
    void ShowUsage(std::int32_t kind, ItemPtr item) override { Record("ShowUsage", kind, item); }
    bool DeleteItem(std::int32_t kind, ItemPtr item) override
    {
        // Recorded before the delete is tried, so the call is in the list even when DeleteItemOf
        // returns false.
        Record("DeleteItem", kind, item);
        const ItemKindRow* row = FindKindRow(kind);
        const bool everyLibrary = row != nullptr && row->deleteFrom == DeleteFrom::EveryLibrary;
        // A null library is passed for kinds whose row says EveryLibrary. Other kinds, and a kind
        // without a row, use the library selected at the time of the call.
        return DeleteItemOf(kind, item, everyLibrary ? nullptr : selection_.SelectedLibrary());
    }
    void DuplicateItem(std::int32_t kind, ItemPtr item) override { Record("DuplicateItem", kind, item); }
    void LocateItem(std::int32_t, ItemPtr) override {}
    void LocateItem(std::int32_t, const CLocationObject&) override {}
    void OnItemChanged(std::int32_t kind, ItemPtr item) override { Record("OnItemChanged", kind, item); }
    void SetStatusText(std::int32_t, std::wstring_view) override {}
    void ShowOutputPane() override {}
    void ShowStatusBar(bool) override {}

    std::vector<Call> calls;

private:
    void Record(const char* service, std::int32_t kind, const ItemPtr& item) { calls.push_back({service, kind, item}); }

    const IWorkspaceSelection& selection_;
};

// The command set's library copied to a folder of its own, Locked.vxci made
// read-only, opened into a document (tests/fixtures/workspace/cmds/README.md); the commands run on a selection set by
// hand, the recording view, the frame above and the recording dialogs.
class CommandsFixture : public ::testing::Test {
protected:
    CommandsFixture()
    {
        const std::string fixtures = std::string(VX_FIXTURES_DIR) + "/workspace/cmds";
        // Each test works on its own copies, so saving or changing a library leaves the fixture
        // files as they were.
        for (const auto& entry : std::filesystem::directory_iterator(fixtures)) {
            std::filesystem::copy_file(entry.path(), folder.File(entry.path().filename().string()));
        }
        // The write permission is taken away before the document opens, so Locked.vxci is already
        // read-only when it is loaded.
        std::filesystem::permissions(folder.File("Locked.vxci"), std::filesystem::perms::owner_read |
                                                                   std::filesystem::perms::group_read |
                                                                   std::filesystem::perms::others_read);
        EXPECT_TRUE(document.Open(folder.WideFile("Root.vxcl")));
        // Connected after the open, so hints sent while opening are not in the list.
        QObject::connect(&document, &LibraryDocument::updateHint, [this](const UpdateHint& hint, QObject*) {
            hints.push_back({hint.number, hint.kind});
        });
        commands.SetDocument(&document);
        root = Library(L"Root");
        work = Library(L"Work");
        locked = Library(L"Locked");
        frozen = Library(L"Frozen");
        nested = Library(L"Nested");
        // Tests start on the root's library node unless they select something else.
        Select(WorkspaceTab::Library, 0, root, root);
    }

    CVXClassStore& Store() { return document.GetClassStore(); }

    // Compares the name exactly, including case. An unknown name fails the test but does not stop
    // it: the caller gets null.
    COMVXClassLibrary* Library(std::wstring_view name)
    {
        for (const auto& library : Store().GetLibraries()) {
            if (library->Name.view() == name) return library.get();
        }
        ADD_FAILURE() << "no library of that name";
        return nullptr;
    }

    // Looks the item up by type and name. A missing item is reported as a failure, yet null is
    // still returned, so code that follows must not count on having been stopped.
    template <class T>
    T* Item(const wchar_t* name)
    {
        T* item = Store().FindItem<T>(name);
        EXPECT_NE(item, nullptr);
        return item;
    }

    // A selection on the tab; on the library tab a parent library only for a
    // library node below the top.
    void Select(WorkspaceTab tab, std::int32_t kind, ItemPtr item, COMVXClassLibrary* library,
                std::optional<COMVXClassLibrary*> parentLibrary = std::nullopt)
    {
        // Every field is overwritten, so nothing carries over from an earlier selection; leaving
        // out the parent clears it.
        selection.tab = tab;
        selection.kind = kind;
        selection.item = item;
        selection.library = library;
        selection.parentLibrary = parentLibrary;
    }

    // The bytes of a library file after the document saved every change.
    std::string Saved(const std::string& file)
    {
        // Saving is part of the call: the document's changes are written to disk before the file
        // is read.
        EXPECT_TRUE(document.Save());
        return doctest::ReadBytes(folder.File(file));
    }

    // Members are built in this order and destroyed in reverse. The folder comes first so that it
    // outlives the document opened from it, and the commands come after the selection, view, frame
    // and dialogs they are given.
    vxtest::ScopedTempFolder folder;
    doctest::ScriptedPrompt prompt;
    doctest::CapturedErrors errors;
    vxtest::LogTranscript log;
    LibraryDocument document;
    vxtest::FakeWorkspaceSelection selection;
    vxtest::RecordingWorkspaceView view;
    CommandsFrame frame{selection};
    vxtest::RecordingUiDialogs dialogs;
    WorkspaceCommands commands{selection, view, frame, dialogs, CVXBXRModule::Instance()};
    std::vector<std::pair<int, std::int32_t>> hints;
    // Plain pointers into the store's library list, which owns the libraries. They are usable only
    // while the document keeps those libraries loaded.
    COMVXClassLibrary* root = nullptr;
    COMVXClassLibrary* work = nullptr;
    COMVXClassLibrary* locked = nullptr;
    COMVXClassLibrary* frozen = nullptr;
    COMVXClassLibrary* nested = nullptr;
};

} // namespace wscmdstest
