#include "globalinclude/userprompt.h"

#include "globalinclude/headlessuserprompt.h"

// A prompt that only shows notices and yes/no questions has no one to ask the
// rest: it answers them as a headless run does, silently.

PromptAnswer IUserPrompt::Ask(const PromptMessage& message) { return HeadlessAnswer(message.buttons); }

std::optional<std::wstring> IUserPrompt::ChooseFileToOpen(const FileChoice& /*choice*/) { return std::nullopt; }

std::optional<std::wstring> IUserPrompt::ChooseFileToSave(const FileChoice& /*choice*/) { return std::nullopt; }

std::optional<std::wstring> IUserPrompt::ChooseItem(std::wstring_view /*title*/,
                                                   const std::vector<std::wstring>& /*names*/,
                                                   std::wstring_view /*initial*/)
{
    return std::nullopt;
}

void IUserPrompt::SetWaitCursor(bool /*busy*/) {}
