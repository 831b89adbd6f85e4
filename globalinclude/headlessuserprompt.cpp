#include "globalinclude/headlessuserprompt.h"

#include "globalinclude/utf8output.h"

#include <string>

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
