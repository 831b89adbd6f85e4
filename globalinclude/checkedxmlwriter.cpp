#include "globalinclude/checkedxmlwriter.h"

#include "globalinclude/xmlescape.h"
#include "platform/errorinfo.h"
#include "platform/format.h"

#include <cmath>
#include <string>

using namespace std::string_view_literals;

namespace {

// "U+0001": the character as the Unicode charts name it.
std::wstring CharacterCode(wchar_t c)
{
    constexpr std::wstring_view kDigits = L"0123456789ABCDEF";
    auto value = static_cast<std::uint32_t>(c);
    std::wstring hex;
    do {
        hex.insert(hex.begin(), kDigits[value & 0xF]);
        value >>= 4;
    } while (value != 0);
    if (hex.size() < 4) hex.insert(0, 4 - hex.size(), L'0');
    return L"U+" + hex;
}

std::wstring_view NonFiniteText(double value)
{
    if (std::isnan(value)) return L"nan"sv;
    return value > 0 ? L"inf"sv : L"-inf"sv;
}

} // namespace

void CheckedXMLWriter::Raise(HRESULT hr)
{
    VXComException record;
    record.SetResult(hr);
    Rethrow(record);
}

void CheckedXMLWriter::StartElement(std::wstring_view name)
{
    Check(writer_.StartElement(name));
    trail_.Enter(name);
}

void CheckedXMLWriter::EndElement(std::wstring_view name)
{
    Check(writer_.EndElement(name));
    trail_.Leave();
}

void CheckedXMLWriter::AttributeDouble(const wchar_t* name, double value)
{
    if (!std::isfinite(value)) {
        Refuse(TextRef(name).view(), vx::Format(L"is %ls, not a finite number", NonFiniteText(value)));
    }
    Check(writer_.AttributeDouble(name, value));
}

// The item's name is taken before it is checked, so that a refused name
// blames its own item.
void CheckedXMLWriter::AttributeString(std::wstring_view name, std::wstring_view value)
{
    if (name == L"Name"sv) trail_.Name(value);
    CheckStorable(name, value);
    Check(writer_.AttributeText(name, value));
}

// "ClassAttributes" names its class by its first child.
void CheckedXMLWriter::ElementString(std::wstring_view name, std::wstring_view text)
{
    if (name == L"ClassName"sv) trail_.NameIfUnnamed(text);
    CheckStorable(name, text);
    Check(writer_.ElementText(name, text));
}

void CheckedXMLWriter::CheckStorable(std::wstring_view name, std::wstring_view text) const
{
    const std::wstring_view written = text.substr(0, text.find(L'\0'));
    const std::size_t at = FindNonXmlChar(written);
    if (at == std::wstring_view::npos) return;
    Refuse(name, vx::Format(L"holds the character %ls, which the file cannot hold", CharacterCode(written[at])));
}

// The refusal is the first cause: an error left on the thread by some earlier
// call has nothing to do with it.
void CheckedXMLWriter::Refuse(std::wstring_view name, std::wstring_view fault) const
{
    const std::wstring item = trail_.Describe();
    const std::wstring_view subject = item.empty() ? L"the document"sv : std::wstring_view(item);
    vx::com::SetErrorInfo(nullptr);
    VXComException record;
    ThrowVXComException(record, E_INVALIDARG, L"Cannot write %ls: its %ls %ls", subject, name, fault);
}
