#pragma once

#include <string_view>

// The notices and questions the model puts to the user. The shell installs
// message boxes; unattended runs (batch compile, automation, tests) keep the
// headless prompt, which never waits for anyone.
class IUserPrompt {
public:
    // A notice with an OK button alone; returns once it was seen.
    virtual void Notify(std::wstring_view text) = 0;
    // A question answered yes (true) or no. A prompt that cannot ask anyone
    // answers defaultAnswer, so callers pass the answer that loses nothing.
    virtual bool AskYesNo(std::wstring_view text, bool defaultAnswer) = 0;

protected:
    ~IUserPrompt() = default;
};
