/*
 * Puts a scripted user prompt in the registry so that dialog code can run without a person
 * answering. The prompt registers itself on construction and puts the earlier one back on
 * destruction, so its scope decides which calls it answers. A test queues chooser answers before
 * it triggers the dialog and reads the recorded lists afterwards.
 */
#pragma once

#include "dialogcontrols.h"
#include "globalinclude/userprompt.h"
#include "globalinclude/userpromptregistry.h"

#include <QString>
#include <QWidget>
#include <gtest/gtest.h>

#include <deque>
#include <optional>
#include <string>
#include <vector>

namespace d40qttest {

// A prompt installed over the fixture's for one test: it records every
// message and every chooser offer, and answers the chooser from a script
// (none left: Cancel).
class ChooserPrompt final : public IUserPrompt {
public:
    // Install hands back the prompt it replaces, so nested instances have to end in reverse order
    // for the right one to return.
    ChooserPrompt() : previous_(UserPromptRegistry::Install(this)) {}
    ~ChooserPrompt() { UserPromptRegistry::Install(previous_); }
    ChooserPrompt(const ChooserPrompt&) = delete;
    ChooserPrompt& operator=(const ChooserPrompt&) = delete;

    void Notify(std::wstring_view text) override { messages.emplace_back(text); }
    bool AskYesNo(std::wstring_view text, bool defaultAnswer) override
    {
        messages.emplace_back(text);
        return defaultAnswer;
    }
    PromptAnswer Ask(const PromptMessage& message) override
    {
        messages.emplace_back(message.text);
        // Only Ask adds an icon, so icons and messages share an index only while no other call has
        // added a message.
        icons.push_back(message.icon);
        return PromptAnswer::Ok;
    }
    std::optional<std::wstring> ChooseItem(std::wstring_view, const std::vector<std::wstring>& names,
                                           std::wstring_view) override
    {
        offers.push_back(names);
        if (answers.empty()) return std::nullopt;
        std::optional<std::wstring> answer = answers.front();
        answers.pop_front();
        return answer;
    }

    std::vector<std::wstring> messages;
    std::vector<PromptIcon> icons;
    std::vector<std::vector<std::wstring>> offers;
    std::deque<std::optional<std::wstring>> answers;

private:
    IUserPrompt* previous_;
};

using dlgtest::RequireControl;

} // namespace d40qttest
