#pragma once

#include <span>
#include <string>
#include <string_view>

// The start-up request as the command line states it: what the shell is asked
// to do and the file it names. Arguments are read in order; an argument that
// starts with '/' or '-' is a switch only when the rest is a switch name that
// the parser knows (without regard to case), so that an absolute path such as
// /home/u/x.vxcl stays a file name.
class CCommandLineInfo {
public:
    enum class ShellCommand { FileNew, FileOpen, FileNothing, AppRegister, AppUnregister };

    CCommandLineInfo() = default;
    virtual ~CCommandLineInfo() = default;
    CCommandLineInfo(const CCommandLineInfo&) = delete;
    CCommandLineInfo& operator=(const CCommandLineInfo&) = delete;

    // Runs ParseParam over every argument (the program name left out); a
    // switch arrives without its leading '/' or '-'.
    void Parse(std::span<const std::wstring> arguments);

    // One step of the parse; the last argument also settles the shell command.
    virtual void ParseParam(std::wstring_view param, bool isSwitch, bool isLast);

    ShellCommand GetShellCommand() const { return shellCommand_; }
    // The file to open; empty when none was named.
    const std::wstring& GetFileName() const { return fileName_; }
    bool IsRunAutomated() const { return runAutomated_; }
    bool IsRunEmbedded() const { return runEmbedded_; }

protected:
    // The switch names this parser acts on.
    virtual bool IsKnownSwitch(std::wstring_view name) const;

private:
    void ParseSwitch(std::wstring_view name);
    void ParsePlain(std::wstring_view param);
    void ParseLast();

    ShellCommand shellCommand_ = ShellCommand::FileNew;
    std::wstring fileName_;
    bool runAutomated_ = false;
    bool runEmbedded_ = false;
};
