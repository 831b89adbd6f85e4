/*
 * Trims, joins and splits the reader's texts; an OwnedString is replaced as a whole, not edited in
 * place.
 */
#include "objectmodel/libraryreadertext.h"

#include "globalinclude/stringhelpers.h"

#include <string>
#include <string_view>
#include <utility>

void TrimOwnedString(OwnedString& text)
{
    const std::wstring_view view = text.view();
    std::size_t length = view.size();
    while (length > 0 && IsBlankNoReturn(view[length - 1])) --length;
    // Assigns only when something was cut, which is what keeps a null string null.
    if (length != view.size()) text = OwnedString(view.substr(0, length));
}

void AppendToOwnedString(OwnedString& text, const wchar_t* append, std::size_t count)
{
    if (IsEmptyText(append)) return;
    std::wstring_view part(append);
    // A count beyond the end takes the whole text: "abc" with count 5 appends "abc".
    if (count != 0 && count < part.size()) part = part.substr(0, count);
    std::wstring joined(text.view());
    joined += part;
    text = OwnedString(std::wstring_view(joined));
}

void AssignDescription(OwnedString& description, OwnedString text)
{
    description = std::move(text);
    TrimOwnedString(description);
}

void ParseCustomMetaData(const wchar_t* text, StringPairMap& properties)
{
    properties.RemoveAll();
    if (IsEmptyText(text)) return;
    std::wstring_view rest(text);
    if (rest.front() == L'~') rest.remove_prefix(1);
    std::wstring name;
    std::wstring value;
    // Tells which side of a pair is being gathered. "~A~1~B~2" stores A=1 at the fourth
    // '~'-separated step, when the '~' before B is met, and B=2 after the loop. "~A~" stores A
    // with an empty value, and "~A~1~B" drops B.
    bool readingValue = false;
    for (const wchar_t c : rest) {
        if (c != L'~') {
            (readingValue ? value : name) += c;
        } else if (!readingValue) {
            readingValue = true;
        } else {
            properties.SetAt(name.c_str(), value.c_str());
            name.clear();
            value.clear();
            readingValue = false;
        }
    }
    if (readingValue) properties.SetAt(name.c_str(), value.c_str());
}
