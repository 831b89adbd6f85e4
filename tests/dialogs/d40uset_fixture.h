/*
 * Gives the unit set tests a real library document on disk, plus a prompt and an error capture
 * that replace user interaction. The fixture copies the library files to a temporary folder,
 * write-protects one and opens the root, after which the accessors look items up in the document's
 * store. Edits and saves therefore touch only the copies, and no test sees the changes of another.
 * Tests queue chooser answers in the prompt before acting, and a question nobody scripted fails
 * the test.
 */
#pragma once

#include "shell/documenttestsupport.h"
#include "support/scoped_temp_folder.h"

#include "classstore/vxclassstore.h"
#include "globalinclude/userprompt.h"
#include "globalinclude/userpromptregistry.h"
#include "objectmodel/omvxclasslibrary.h"
#include "shell/librarydocument.h"
#include "viewsunits/csquantitytype.h"
#include "viewsunits/csunitset.h"

#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace usettest {

// A prompt that records every message with its icon and answers the item
// chooser from a script, recording what it was offered.
class ChooserPrompt final : public IUserPrompt {
public:
    struct Message {
        std::wstring text;
        PromptIcon icon = PromptIcon::Information;
    };
    struct Offer {
        std::vector<std::wstring> names;
        std::wstring initial;
    };

    ChooserPrompt() : previous_(UserPromptRegistry::Install(this)) {}
    ~ChooserPrompt() { UserPromptRegistry::Install(previous_); }
    ChooserPrompt(const ChooserPrompt&) = delete;
    ChooserPrompt& operator=(const ChooserPrompt&) = delete;

    void Notify(std::wstring_view text) override { messages.push_back({std::wstring(text)}); }
    bool AskYesNo(std::wstring_view text, bool) override
    {
        // A yes/no question is never expected here. The failure is recorded without stopping the
        // test, and the answer is No.
        ADD_FAILURE() << "unexpected question";
        messages.push_back({std::wstring(text), PromptIcon::Question});
        return false;
    }
    PromptAnswer Ask(const PromptMessage& message) override
    {
        messages.push_back({std::wstring(message.text), message.icon});
        // A message with only an OK button is a plain notice. Any other set of buttons asks for a
        // decision and fails the test, though Ok is still returned.
        if (message.buttons != PromptButtons::Ok) ADD_FAILURE() << "unexpected question";
        return PromptAnswer::Ok;
    }
    std::optional<std::wstring> ChooseItem(std::wstring_view, const std::vector<std::wstring>& names,
                                           std::wstring_view initial) override
    {
        // Recorded before the script is checked, so an unscripted chooser still shows up in
        // offers.
        offers.push_back({names, std::wstring(initial)});
        if (choices.empty()) {
            ADD_FAILURE() << "unscripted chooser";
            return std::nullopt;
        }
        std::optional<std::wstring> choice = choices.front();
        choices.pop_front();
        return choice;
    }

    std::vector<Message> messages;
    std::vector<Offer> offers;
    std::deque<std::optional<std::wstring>> choices;

private:
    IUserPrompt* previous_;
};

// The unit set library set (tests/fixtures/dialogs/d40uset, see its README)
// copied to a folder of its own with UnitsLocked.vxci made 0444, its root
// open in a real document.
class UnitSetFixture {
    // Declared first and so destroyed last: the folder outlives the document opened from it.
    vxtest::ScopedTempFolder folder_;

public:
    UnitSetFixture()
    {
        namespace fs = std::filesystem;
        for (const char* name : {"Units.vxcl", "UnitsCompiled.vxcs", "UnitsLocked.vxci", "UnitsPlant.vxci"}) {
            fs::copy_file(std::string(VX_FIXTURES_DIR) + "/dialogs/d40uset/" + name, folder_.File(name));
        }
        // Has to come after the copy and before the open, so that the document already finds the
        // file read-only when it loads. Replace drops the write permission for the owner as well.
        fs::permissions(folder_.File("UnitsLocked.vxci"),
                        fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read,
                        fs::perm_options::replace);
        // A constructor cannot use ASSERT, so the result is kept for a test to check. The load
        // outcome is read only when Open succeeded.
        opened = document_.Open(folder_.WideFile("Units.vxcl")) && document_.GetLoadOutcome().IsLoaded();
    }

    LibraryDocument& Document() { return document_; }
    CVXClassStore& Store() { return document_.GetClassStore(); }
    CCSUnitSet* UnitSet(const wchar_t* name) { return Store().FindItem<CCSUnitSet>(name); }
    CCSQuantityType* QuantityType(const wchar_t* name) { return Store().FindQuantityType(name); }
    COMVXClassLibrary* Root() { return Store().GetRootLibrary(); }
    COMVXClassLibrary* Locked() { return Library(L"UnitsLocked.vxci"); }
    COMVXClassLibrary* Plant() { return Library(L"UnitsPlant.vxci"); }
    // Gives the first library in precedence order with exactly this file name, or null when there
    // is none.
    COMVXClassLibrary* Library(std::wstring_view fileName)
    {
        for (COMVXClassLibrary* library : Store().GetPrecedenceList()) {
            if (library->GetFileName().view() == fileName) return library;
        }
        return nullptr;
    }
    // The quantity type has to exist, since it is used unchecked. A missing default becomes the
    // text (none), so that a comparison fails readably.
    std::wstring DefaultOf(const wchar_t* quantityType, const wchar_t* unitSet)
    {
        const wchar_t* uom = QuantityType(quantityType)->GetDefaultUOM(unitSet);
        return uom != nullptr ? uom : L"(none)";
    }
    // Saves the document and gives the root file's text.
    std::string SavedRoot()
    {
        EXPECT_TRUE(document_.Save());
        return vxtest::ReadBytes(folder_.File("Units.vxcl"));
    }

    bool opened = false;
    ChooserPrompt prompt;
    doctest::CapturedErrors errors;

private:
    // Declared after the prompt and the error capture, so both exist before the document is built
    // and are still there while it is destroyed.
    LibraryDocument document_;
};

} // namespace usettest
