#pragma once

#include "dialogs/newlibraryfolder.h"
#include "globalinclude/headlessuserprompt.h"
#include "globalinclude/userpromptregistry.h"
#include "app/preferencesfixture.h"

#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace newlibtest {

// One message box the user saw.
struct ShownMessage {
    std::wstring text;
    PromptIcon icon;
    PromptButtons buttons;
};

// One "Choose Item" the user was offered.
struct OfferedChoice {
    std::wstring title;
    std::vector<std::wstring> names;
    std::wstring initial;
};

// A user answering the dialog's boxes and item choosers from a script: each
// question takes the next answer, each chooser the next name (none:
// cancelled). A question beyond the script fails the test.
class NewLibraryUser final : public IUserPrompt {
public:
    NewLibraryUser() : previous_(UserPromptRegistry::Install(this)) {}
    ~NewLibraryUser() { UserPromptRegistry::Install(previous_); }
    NewLibraryUser(const NewLibraryUser&) = delete;
    NewLibraryUser& operator=(const NewLibraryUser&) = delete;

    void Notify(std::wstring_view text) override { (void)Ask({text, {}, PromptIcon::Information, PromptButtons::Ok}); }
    bool AskYesNo(std::wstring_view text, bool) override
    {
        return Ask({text, {}, PromptIcon::Question, PromptButtons::YesNo}) == PromptAnswer::Yes;
    }
    PromptAnswer Ask(const PromptMessage& message) override
    {
        shown.push_back({std::wstring(message.text), message.icon, message.buttons});
        if (message.buttons == PromptButtons::Ok) return PromptAnswer::Ok;
        if (answers.empty()) {
            ADD_FAILURE() << "unscripted question";
            return HeadlessAnswer(message.buttons);
        }
        const PromptAnswer answer = answers.front();
        answers.pop_front();
        return answer;
    }
    std::optional<std::wstring> ChooseItem(std::wstring_view title, const std::vector<std::wstring>& names,
                                           std::wstring_view initial) override
    {
        offered.push_back({std::wstring(title), names, std::wstring(initial)});
        if (choices.empty()) return std::nullopt;
        std::optional<std::wstring> choice = choices.front();
        choices.pop_front();
        return choice;
    }

    std::deque<PromptAnswer> answers;
    std::deque<std::optional<std::wstring>> choices;
    std::vector<ShownMessage> shown;
    std::vector<OfferedChoice> offered;

private:
    IUserPrompt* previous_;
};

// A test with its own configuration folders and machine settings, and a
// program whose class store search path is a folder of its own: the
// program's file is <temp>/opt/tf/bin/vxbxr, its search folder
// <temp>/opt/WorkspaceLibraries/DataModel. The run's remembered base folder
// starts empty.
class NewLibraryTest : public vxtest::PreferencesTest {
protected:
    NewLibraryTest()
    {
        std::filesystem::create_directories(SearchFolder());
        NewLibraryBaseFolder::Remember({});
    }
    ~NewLibraryTest() override { NewLibraryBaseFolder::Remember({}); }

    std::wstring ModulePath() const { return temp_.WideFile("opt/tf/bin/vxbxr"); }
    std::string SearchFolder() const { return temp_.File("opt/WorkspaceLibraries/DataModel"); }
    // An empty class store file at the path below the search folder.
    void AddClassStore(const std::string& relative) const
    {
        const std::filesystem::path file = SearchFolder() + "/" + relative;
        std::filesystem::create_directories(file.parent_path());
        vxtest::WriteBytes(file.string(), "");
    }
    std::wstring Wide(const std::string& text) const { return std::wstring(text.begin(), text.end()); }
};

} // namespace newlibtest
