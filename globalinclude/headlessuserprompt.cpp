/*
 * Answers prompts at once and writes each to the stream, so the output shows what was asked and
 * which answer was taken. Ask gets its answer from HeadlessAnswer, which looks only at the button
 * set, while AskYesNo returns the caller's default, which may be Yes. Both file choosers end in
 * RefuseChoice, which returns no path.
 */
#include "globalinclude/headlessuserprompt.h"

#include "globalinclude/utf8output.h"
#include "platform/format.h"

#include <string>

namespace {

const wchar_t* AnswerName(PromptAnswer answer)
{
    switch (answer) {
    case PromptAnswer::Ok: return L"OK";
    case PromptAnswer::Yes: return L"Yes";
    case PromptAnswer::No: return L"No";
    case PromptAnswer::Cancel: return L"Cancel";
    case PromptAnswer::Retry: return L"Retry";
    case PromptAnswer::Overwrite: return L"Overwrite";
    }
    // Reached only by a value outside the enumeration.
    return L"Cancel";
}

} // namespace

PromptAnswer HeadlessAnswer(PromptButtons buttons)
{
    switch (buttons) {
    case PromptButtons::Ok: return PromptAnswer::Ok;
    case PromptButtons::YesNo: return PromptAnswer::No;
    case PromptButtons::YesNoCancel: return PromptAnswer::Cancel;
    case PromptButtons::RetryCancel: return PromptAnswer::Cancel;
    case PromptButtons::OkCancel: return PromptAnswer::Cancel;
    case PromptButtons::OverwriteCancel: return PromptAnswer::Cancel;
    }
    // A button set outside the enumeration also counts as Cancel.
    return PromptAnswer::Cancel;
}

void HeadlessUserPrompt::Notify(std::wstring_view text)
{
    std::wstring line(text);
    line += L'\n';
    vx::WriteUtf8(stream_, line);
}

bool HeadlessUserPrompt::AskYesNo(std::wstring_view text, bool defaultAnswer)
{
    std::wstring line(text);
    line += defaultAnswer ? L"\n(answered Yes)\n" : L"\n(answered No)\n";
    vx::WriteUtf8(stream_, line);
    return defaultAnswer;
}

PromptAnswer HeadlessUserPrompt::Ask(const PromptMessage& message)
{
    const PromptAnswer answer = HeadlessAnswer(message.buttons);
    // A lone OK button makes the message a notice, so no answer line follows; YesNo writes the
    // text and then "(answered No)".
    if (message.buttons == PromptButtons::Ok) {
        Notify(message.text);
    } else {
        vx::WriteUtf8(stream_, vx::Format(L"%ls\n(answered %ls)\n", message.text, AnswerName(answer)));
    }
    return answer;
}

std::optional<std::wstring> HeadlessUserPrompt::ChooseFileToOpen(const FileChoice& choice)
{
    return RefuseChoice(choice);
}

std::optional<std::wstring> HeadlessUserPrompt::ChooseFileToSave(const FileChoice& choice)
{
    return RefuseChoice(choice);
}

std::optional<std::wstring> HeadlessUserPrompt::RefuseChoice(const FileChoice& choice)
{
    // An empty title gives way to the filter, so the line can still tell which choice was refused.
    const std::wstring_view name = choice.title.empty() ? choice.filter : choice.title;
    vx::WriteUtf8(stream_, vx::Format(L"No file can be chosen without a user: %ls\n", name));
    return std::nullopt;
}
