/*
 * Turns values into display text and compares texts and name lists, ignoring case throughout.
 */
#include "search/compare/comparevalues.h"

#include "platform/nocase.h"

#include <algorithm>

namespace compare {

std::wstring Text(const wchar_t* value)
{
    // Constructing a wstring from a null pointer is undefined, so null is turned into empty text
    // here.
    return value == nullptr ? std::wstring() : std::wstring(value);
}

bool TextsDiffer(const std::wstring& working, const std::wstring& comparison)
{
    return !vx::EqualNoCase(working, comparison);
}

std::wstring DataTypeWord(AttributeType type)
{
    const wchar_t* word = GetAttributeTypeName(type);
    return word != nullptr ? word : L"";
}

std::wstring BooleanWord(bool value)
{
    return value ? L"True" : L"False";
}

std::wstring GuidText(const vx::com::Guid& guid)
{
    return vx::com::GuidToText(guid);
}

std::wstring CustomPropertiesText(const StringPairMap& properties)
{
    std::wstring text;
    for (const StringPair& pair : properties) {
        // Testing for empty text is enough, as each pair adds at least its "=".
        if (!text.empty()) text += L';';
        text += Text(pair.name.c_str()) + L'=' + Text(pair.value.c_str());
    }
    return text;
}

bool ListsDiffer(const std::vector<std::wstring>& working, const std::vector<std::wstring>& comparison)
{
    // The sizes must be checked first, because std::equal reads as many elements from the second
    // list as the first one has.
    if (working.size() != comparison.size()) return true;
    return !std::equal(working.begin(), working.end(), comparison.begin(),
                       [](const std::wstring& a, const std::wstring& b) { return vx::EqualNoCase(a, b); });
}

namespace {

bool Lacks(const std::vector<std::wstring>& names, const std::wstring& name)
{
    return std::none_of(names.begin(), names.end(), [&](const std::wstring& n) { return vx::EqualNoCase(n, name); });
}

bool AnyMissing(const std::vector<std::wstring>& from, const std::vector<std::wstring>& in)
{
    return std::any_of(from.begin(), from.end(), [&](const std::wstring& name) { return Lacks(in, name); });
}

} // namespace

bool NameSetsDiffer(const std::vector<std::wstring>& working, const std::vector<std::wstring>& comparison)
{
    // Both directions are needed: A against A, B shows a gap only when looking from the second
    // list. Duplicates do not count, so A, A equals A.
    return AnyMissing(working, comparison) || AnyMissing(comparison, working);
}

std::wstring Join(const std::vector<std::wstring>& names, const wchar_t* separator)
{
    std::wstring text;
    for (const std::wstring& name : names) {
        // Empty names at the start get no separator: "" and "A" give "A".
        if (!text.empty()) text += separator;
        text += name;
    }
    return text;
}

} // namespace compare
