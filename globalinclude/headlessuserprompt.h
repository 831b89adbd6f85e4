#pragma once

#include "globalinclude/userprompt.h"

#include <cstdio>

// The answer of a run without a user to each set of buttons: the one that
// writes, discards and overwrites nothing (No to a yes/no question, Cancel
// where there is one).
PromptAnswer HeadlessAnswer(PromptButtons buttons);

// The prompt of unattended runs: notices and questions go to stderr, and every
// question takes its default answer at once; no file can be chosen.
class HeadlessUserPrompt final : public IUserPrompt {
public:
    explicit HeadlessUserPrompt(std::FILE* stream = stderr) : stream_(stream) {}

    void Notify(std::wstring_view text) override;
    bool AskYesNo(std::wstring_view text, bool defaultAnswer) override;
    PromptAnswer Ask(const PromptMessage& message) override;
    std::optional<std::wstring> ChooseFileToOpen(const FileChoice& choice) override;
    std::optional<std::wstring> ChooseFileToSave(const FileChoice& choice) override;

private:
    std::optional<std::wstring> RefuseChoice(const FileChoice& choice);

    std::FILE* stream_;
};
