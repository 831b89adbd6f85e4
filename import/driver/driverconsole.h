#pragma once

#include "globalinclude/logpanesink.h"
#include "globalinclude/userprompt.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The output pane of the driver: every log line on stdout as "[severity] text",
// the severity read back from the line's colour (1 grey, 2 black, 3 red).
class DriverLogSink final : public ILogPaneSink {
public:
    void OutputColoredText(std::wstring_view text, bool bringToFront, Rgb colour) override;
    // Ends a line the log left open, so that the next output starts on its own.
    void Finish();

private:
    bool lineOpen_ = false;
};

// The user of the driver: the chooser takes the scripted answers in order
// (a line "<cancel>", or the end of the script, cancels); every other question
// gets its default answer. Notices and messages go to stderr.
class DriverPrompt final : public IUserPrompt {
public:
    explicit DriverPrompt(std::vector<std::wstring> answers) : answers_(std::move(answers)) {}

    void Notify(std::wstring_view text) override;
    bool AskYesNo(std::wstring_view text, bool defaultAnswer) override;
    PromptAnswer Ask(const PromptMessage& message) override;
    std::optional<std::wstring> ChooseItem(std::wstring_view title, const std::vector<std::wstring>& names,
                                           std::wstring_view initial) override;

private:
    std::vector<std::wstring> answers_;
    std::size_t next_ = 0;
};

// The lines of a UTF-8 text file without their line ends; none when it cannot
// be read.
std::optional<std::vector<std::wstring>> ReadAnswerLines(const std::string& path);
