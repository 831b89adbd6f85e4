#pragma once

#include "globalinclude/userprompt.h"

#include <cstdio>

// The prompt of unattended runs: notices and questions go to stderr, and every
// question takes its default answer at once.
class HeadlessUserPrompt final : public IUserPrompt {
public:
    explicit HeadlessUserPrompt(std::FILE* stream = stderr) : stream_(stream) {}

    void Notify(std::wstring_view text) override;
    bool AskYesNo(std::wstring_view text, bool defaultAnswer) override;

private:
    std::FILE* stream_;
};
