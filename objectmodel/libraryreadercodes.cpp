/*
 * Turns the words of library files into codes and has no failure result: a null or unknown text
 * gives a default. Attribute types and formulas are searched in tables by CodeOf, while option
 * statuses are decided by their first letter.
 */
#include "objectmodel/libraryreadercodes.h"

#include "platform/nocase.h"

#include <string_view>

namespace {

struct NamedCode {
    std::wstring_view word;
    std::int32_t code;
};

constexpr NamedCode kAttributeTypes[] = {
    {L"Binary", AttributeTypeBinary},    {L"Bool", AttributeTypeBoolean},        {L"Boolean", AttributeTypeBoolean},
    {L"Date", AttributeTypeDate},        {L"Enum", AttributeTypeEnumeration},    {L"Enumeration", AttributeTypeEnumeration},
    {L"Int", AttributeTypeInteger},      {L"Integer", AttributeTypeInteger},     {L"Object", AttributeTypeObject},
    {L"Real", AttributeTypeReal},        {L"String", AttributeTypeString},
};

constexpr NamedCode kFormulas[] = {
    {L"DegreesAPI", UOMFormulaDegreesAPI},
    {L"GaugePressure", UOMFormulaGaugePressure},
    {L"VacuumPressure", UOMFormulaVacuumPressure},
};

template <std::size_t N>
std::int32_t CodeOf(const NamedCode (&codes)[N], const wchar_t* text, std::int32_t otherwise)
{
    // Tested before the view is built, since a wstring_view must not be made from a null pointer.
    if (text == nullptr) return otherwise;
    const std::wstring_view word(text);
    for (const NamedCode& named : codes) {
        if (vx::EqualNoCase(named.word, word)) return named.code;
    }
    return otherwise;
}

} // namespace

AttributeType ParseAttributeType(const wchar_t* text)
{
    return static_cast<AttributeType>(CodeOf(kAttributeTypes, text, AttributeTypeNotSet));
}

AttributeType ParseClassViewAttributeType(const wchar_t* text)
{
    // ClassView is handled here and not in the table, so that ParseAttributeType still gives
    // NotSet for it.
    if (text != nullptr && vx::EqualNoCase(text, L"ClassView")) return AttributeTypeObject;
    return ParseAttributeType(text);
}

OptionStatus ParseOptionStatus(const wchar_t* text)
{
    if (text == nullptr) return OptionStatusEnabled;
    // An empty text has the terminating zero as its first character and so ends in the default.
    // "Custom" gives Compulsory by its letter alone, but "Disable" gives Enabled, because the
    // words with D must match whole.
    switch (vx::FoldAscii(text[0])) {
    case L'c': return OptionStatusCompulsory;
    case L'd':
        if (vx::EqualNoCase(text, L"Disabled")) return OptionStatusDisabled;
        if (vx::EqualNoCase(text, L"Deprecated")) return OptionStatusDeprecated;
        return OptionStatusEnabled;
    default: return OptionStatusEnabled;
    }
}

UOMFormula ParseUOMFormula(const wchar_t* text)
{
    return static_cast<UOMFormula>(CodeOf(kFormulas, text, UOMFormulaLinear));
}
