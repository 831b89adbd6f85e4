/*
 * Sends trace lines in pieces to the sink installed in one shared instance. Write filters by level
 * and sends the tag, then WriteMarked shapes the rest; WriteAt skips both filter and tag.
 */
#include "globalinclude/developertrace.h"

#include "platform/format.h"
#include "platform/utf8.h"

DeveloperTrace& DeveloperTrace::Instance()
{
    // A function-local static is created once, under the runtime's guard.
    static DeveloperTrace instance;
    return instance;
}

void DeveloperTrace::Write(std::int32_t level, wchar_t marker, std::wstring_view text)
{
    // The level must exceed the threshold: at a threshold of 1, level 1 is dropped and level 2 is
    // written.
    if (level <= threshold_ || sink_ == nullptr) return;
    sink_->Write(tag_);
    WriteMarked(marker, text);
}

void DeveloperTrace::WriteMarked(wchar_t marker, std::wstring_view text)
{
    // The sink is used unchecked from here on, because Write has already tested it.
    switch (marker) {
    case L'>':
        sink_->Write(L" >>>> Enter ");
        sink_->Write(text);
        sink_->Write(L"()\n");
        break;
    case L'<':
        sink_->Write(L" <<<< Leave ");
        sink_->Write(text);
        sink_->Write(L"()\n");
        break;
    case L'.':
        sink_->Write(L" ....      ");
        sink_->Write(text);
        sink_->Write(L"\n");
        break;
    case L'!':
        sink_->Write(L" !!!! ");
        sink_->Write(text);
        sink_->Write(L"\n");
        break;
    case L'a':
        sink_->Write(L" .... ATL: ");
        sink_->Write(text);
        // This text may bring its own line break, so one is added only when it is missing.
        if (text.empty() || text.back() != L'\n') sink_->Write(L"\n");
        break;
    default:
        break;
    }
}

void DeveloperTrace::WriteAt(const char* file, std::int32_t line, const wchar_t* text)
{
    if (file == nullptr || sink_ == nullptr) return;
    sink_->Write(vx::Utf8ToWide(file));
    sink_->Write(L"(");
    sink_->Write(vx::Format(L"%d", line));
    sink_->Write(L") : ");
    // A string view must not be built from a null pointer, so a missing text becomes an empty one.
    sink_->Write(text != nullptr ? std::wstring_view(text) : std::wstring_view());
    sink_->Write(L"\n");
}
