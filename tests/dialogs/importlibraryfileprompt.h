#pragma once

#include "globalinclude/userprompt.h"
#include "globalinclude/userpromptregistry.h"

#include <gtest/gtest.h>

#include <deque>
#include <optional>
#include <string>
#include <vector>

namespace vxtest {

// A file chooser as the user saw it.
struct SeenFileChoice {
    std::wstring title;
    std::wstring filter;
    std::wstring defaultSuffix;
    std::wstring fileName;
    bool mayNotExist = false;
};

// A user who answers each file chooser from a script (none: cancelled) and
// records what every chooser asked for. Any other question is a test failure.
class FileChoicePrompt final : public IUserPrompt {
public:
    FileChoicePrompt() : previous_(UserPromptRegistry::Install(this)) {}
    ~FileChoicePrompt() { UserPromptRegistry::Install(previous_); }
    FileChoicePrompt(const FileChoicePrompt&) = delete;
    FileChoicePrompt& operator=(const FileChoicePrompt&) = delete;

    void Notify(std::wstring_view) override { ADD_FAILURE() << "unexpected notice"; }
    bool AskYesNo(std::wstring_view, bool defaultAnswer) override
    {
        ADD_FAILURE() << "unexpected question";
        return defaultAnswer;
    }
    std::optional<std::wstring> ChooseFileToOpen(const FileChoice& choice) override
    {
        seen.push_back({std::wstring(choice.title), std::wstring(choice.filter), std::wstring(choice.defaultSuffix),
                        std::wstring(choice.fileName), choice.mayNotExist});
        if (files.empty()) return std::nullopt;
        std::optional<std::wstring> file = files.front();
        files.pop_front();
        return file;
    }

    std::deque<std::optional<std::wstring>> files;
    std::vector<SeenFileChoice> seen;

private:
    IUserPrompt* previous_;
};

} // namespace vxtest
