/*
 * Gives the driver its console: log text goes to stdout, while notices and questions go to stderr
 * and are answered without a user. The open-line flag lives across calls, so a log line may arrive
 * in pieces until Finish closes it.
 */
#include "import/driver/driverconsole.h"

#include "globalinclude/headlessuserprompt.h"
#include "platform/utf8.h"

#include <cstdio>
#include <fstream>

namespace {

int SeverityOf(const Rgb& colour)
{
    // Red and grey are the special cases; every other colour counts as 2.
    if (colour == kRgbRed) return 3;
    if (colour == kRgbGrey) return 1;
    return 2;
}

void PrintError(std::wstring_view text) { std::fprintf(stderr, "%s\n", vx::WideToUtf8(text).c_str()); }

} // namespace

void DriverLogSink::OutputColoredText(std::wstring_view text, bool, Rgb colour)
{
    for (const wchar_t c : text) {
        // Only the start of a line gets the prefix: a red "a\nb" prints "[3] a" and "[3] b", and a
        // later "c" continues the second line.
        if (!lineOpen_) std::printf("[%d] ", SeverityOf(colour));
        lineOpen_ = c != L'\n';
        std::string bytes;
        vx::AppendUtf8(bytes, c);
        std::fputs(bytes.c_str(), stdout);
    }
}

void DriverLogSink::Finish()
{
    if (lineOpen_) std::fputc('\n', stdout);
    lineOpen_ = false;
}

void DriverPrompt::Notify(std::wstring_view text) { PrintError(text); }

bool DriverPrompt::AskYesNo(std::wstring_view text, bool defaultAnswer)
{
    PrintError(text);
    return defaultAnswer;
}

PromptAnswer DriverPrompt::Ask(const PromptMessage& message)
{
    PrintError(message.text);
    return HeadlessAnswer(message.buttons);
}

std::optional<std::wstring> DriverPrompt::ChooseItem(std::wstring_view, const std::vector<std::wstring>&,
                                                     std::wstring_view)
{
    if (next_ >= answers_.size()) return std::nullopt;
    // A "<cancel>" line is used up too, so the next call gets the line after it.
    const std::wstring& answer = answers_[next_++];
    if (answer == L"<cancel>") return std::nullopt;
    return answer;
}

std::optional<std::vector<std::wstring>> ReadAnswerLines(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    if (!file) return std::nullopt;
    std::vector<std::wstring> lines;
    std::string line;
    while (std::getline(file, line)) {
        // The file is opened as binary, so a CRLF line end can leave its carriage return here.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(vx::Utf8ToWide(line));
    }
    return lines;
}
