#pragma once

#include "app/fakemainframeservices.h"
#include "app/recordinguidialogs.h"
#include "app/workspace/seeding/seeder.h"
#include "classstore/cstestsupport.h"
#include "classstore/loadfixture.h"
#include "classstore/vxclassstore.h"
#include "fakeworkspaceselection.h"
#include "objectmodel/omlibraryfilewriter.h"
#include "objectmodel/omvxclasslibrary.h"
#include "recordingworkspaceview.h"
#include "shell/documenttestsupport.h"
#include "support/scoped_temp_folder.h"
#include "support/texthelpers.h"
#include "viewsunits/csclassview.h"
#include "viewsunits/csclassviewattribute.h"
#include "viewsunits/csclassviewbinding.h"
#include "viewsunits/cscompositeview.h"
#include "viewsunits/cscompositeviewattribute.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

namespace vxtest {

// The sub view question, asked at each Object attribute until the first Yes.
inline const doctest::AskedMessage kSubViewQuestion{
    L"This Composite view contains at least one attribute of Object type.", L"Do you want to seed new sub class views?",
    PromptButtons::YesNo};

// The seeding set of tests/fixtures/workspace/seed copied to a temporary
// folder, and a seeder on a selection, a recording pane, a fake frame and
// scripted dialogs and prompts. Libraries are saved and the set read again
// into a second store, so that checks see what the files hold.
class SeedTest : public ::testing::Test {
protected:
    SeedTest()
    {
        std::filesystem::copy(std::string(VX_FIXTURES_DIR) + "/workspace/seed", folder.Path(),
                              std::filesystem::copy_options::recursive);
        store.SetClassStoreHost(&host);
        frame.store = &store;
    }

    // Read-only by its mode bits, before the set loads.
    void MakeReadOnly(const std::string& file) { ASSERT_EQ(::chmod(folder.File(file).c_str(), 0444), 0); }
    void Load() { ASSERT_EQ(store.LoadRootLibrary(folder.WideFile("Root.vxcl")).GetRootResult(), S_OK); }

    COMVXClassLibrary& Library(const wchar_t* fileName)
    {
        for (const auto& library : store.GetLibraries()) {
            if (library->GetFileName().view() == fileName) return *library;
        }
        ADD_FAILURE() << "no library";
        return *store.GetRootLibrary();
    }
    // The selection of the item on the library tab, under the library.
    template <class Item>
    Item& Select(std::int32_t kind, const wchar_t* name, const wchar_t* libraryFile = L"Root.vxcl")
    {
        Item* item = store.FindItem<Item>(name);
        EXPECT_NE(item, nullptr);
        selection.kind = kind;
        selection.item = item;
        selection.library = &Library(libraryFile);
        return *item;
    }
    // The class view dialog's OK: the view of the name, made in the dialog's
    // library unless the store has one, as the dialog hands back a seeded one.
    void ClassViewDialogNames(const wchar_t* name)
    {
        dialogs.itemAnswers.push_back([this, name](const ItemDialogRequest& request) {
            CCSClassView* view = store.FindItem<CCSClassView>(name);
            if (view == nullptr) view = store.NewClassView(name, store.Resolve(request.library).library);
            return ItemDialogResult{true, store.HandleOf(*view)};
        });
    }
    void CompositeViewDialogNames(const wchar_t* name, const wchar_t* className)
    {
        dialogs.itemAnswers.push_back([this, name, className](const ItemDialogRequest& request) {
            CCSCompositeView* view = store.NewCompositeView(name, store.Resolve(request.library).library);
            view->GetPrimaryDefinition()->ClassName.Assign(className);
            return ItemDialogResult{true, store.HandleOf(*view)};
        });
    }

    // Every modified library written to its file, then the set read again.
    CVXClassStore& Saved()
    {
        for (const auto& library : store.GetLibraries()) {
            if (!library->IsModified() || library->IsReadOnly()) continue;
            OMLibraryFileWriter writer;
            EXPECT_EQ(library->Save(writer), S_OK);
        }
        saved = std::make_unique<CVXClassStore>();
        EXPECT_EQ(saved->LoadRootLibrary(folder.WideFile("Root.vxcl")).GetRootResult(), S_OK);
        return *saved;
    }
    std::string SavedText(const std::string& file) { return ReadBytes(folder.File(file)); }

    // The pane calls as "AddTreeNode 6 V", in order.
    std::vector<std::string> PaneCalls() const
    {
        std::vector<std::string> lines;
        for (const auto& call : pane.calls) {
            // Appended piece by piece: GCC 12 at -O3 takes `" " + text` for an
            // overlapping copy and warns.
            std::string line = call.what;
            if (call.kind != 0) line.append(" ").append(std::to_string(call.kind));
            if (!call.name.empty()) line.append(" ").append(Narrow(call.name));
            lines.push_back(line);
        }
        return lines;
    }
    static std::string Narrow(std::wstring_view text) { return std::string(text.begin(), text.end()); }

    ScopedTempFolder folder;
    LogTranscript log;
    RecordingErrorDisplay errors;
    doctest::ScriptedPrompt prompt;
    RecordingStoreHost host;
    CVXClassStore store;
    std::unique_ptr<CVXClassStore> saved;
    FakeWorkspaceSelection selection;
    RecordingWorkspaceView pane;
    FakeMainFrameServices frame;
    RecordingUiDialogs dialogs;
    Seeder seeder{selection, pane, frame, dialogs, nullptr};
};

// The attribute names of a class view or composite view, in order.
template <class View>
std::vector<std::wstring> AttributeNames(const View& view)
{
    std::vector<std::remove_cvref_t<decltype(*view.FindAttribute(L""))>*> attributes;
    view.GetAttributes(attributes);
    std::vector<std::wstring> names;
    for (const auto* attribute : attributes) names.emplace_back(attribute->GetName());
    return names;
}

inline std::map<std::wstring, std::wstring> ViewProperties(const CCSClassView& view)
{
    StringPairMap properties;
    view.GetCustomProperties(properties);
    return AsMap(properties);
}

inline std::map<std::wstring, std::wstring> Mappings(const CCSClassViewBinding& binding)
{
    StringPairMap mappings;
    binding.GetMappings(mappings);
    return AsMap(mappings);
}

inline const std::map<std::wstring, std::wstring> kSeedMarks = {
    {L"Disable", L"False"}, {L"ThisIsSeeded", L"True"}, {L"UpdateWhenCompositeIsUpdated", L"True"}};

} // namespace vxtest
