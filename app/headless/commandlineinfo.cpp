/*
 * Turns the arguments into a shell command, a file name and two run flags. Parse decides whether
 * an argument is a switch and hands it to the virtual ParseParam, which sorts it into ParseSwitch
 * or ParsePlain. The choice between opening a file and doing nothing waits for the last argument,
 * since a later switch can still change it.
 */
#include "app/headless/commandlineinfo.h"

#include "platform/nocase.h"

#include <array>

namespace {

constexpr std::array<std::wstring_view, 6> kFrameworkSwitches{
    L"Automation", L"Embedding", L"RegServer", L"Register", L"UnregServer", L"Unregister"};

// A lone '/' or '-' counts as a plain argument.
bool StartsLikeSwitch(std::wstring_view argument)
{
    return argument.size() > 1 && (argument.front() == L'/' || argument.front() == L'-');
}

} // namespace

void CCommandLineInfo::Parse(std::span<const std::wstring> arguments)
{
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::wstring_view argument = arguments[i];
        const bool isLast = i + 1 == arguments.size();
        // An unknown switch keeps its first character and is passed on as plain, so -foo can
        // become the file name.
        const bool isSwitch = StartsLikeSwitch(argument) && IsKnownSwitch(argument.substr(1));
        ParseParam(isSwitch ? argument.substr(1) : argument, isSwitch, isLast);
    }
}

void CCommandLineInfo::ParseParam(std::wstring_view param, bool isSwitch, bool isLast)
{
    if (isSwitch) ParseSwitch(param);
    else ParsePlain(param);
    if (isLast) ParseLast();
}

bool CCommandLineInfo::IsKnownSwitch(std::wstring_view name) const
{
    for (const std::wstring_view known : kFrameworkSwitches) {
        if (vx::EqualNoCase(name, known)) return true;
    }
    return false;
}

void CCommandLineInfo::ParseSwitch(std::wstring_view name)
{
    if (vx::EqualNoCase(name, L"Automation")) runAutomated_ = true;
    else if (vx::EqualNoCase(name, L"Embedding")) runEmbedded_ = true;
    else if (vx::EqualNoCase(name, L"RegServer") || vx::EqualNoCase(name, L"Register"))
        shellCommand_ = ShellCommand::AppRegister;
    else if (vx::EqualNoCase(name, L"UnregServer") || vx::EqualNoCase(name, L"Unregister"))
        shellCommand_ = ShellCommand::AppUnregister;
}

void CCommandLineInfo::ParsePlain(std::wstring_view param)
{
    // The first plain argument wins; later ones are dropped.
    if (fileName_.empty()) fileName_ = param;
}

void CCommandLineInfo::ParseLast()
{
    // A register or unregister switch has already set the command and keeps it, even when a file
    // is named too.
    if (shellCommand_ != ShellCommand::FileNew) return;
    if (runAutomated_ || runEmbedded_) shellCommand_ = ShellCommand::FileNothing;
    else if (!fileName_.empty()) shellCommand_ = ShellCommand::FileOpen;
}
