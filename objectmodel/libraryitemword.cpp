/*
 * Looks up the display word for an element name in a small fixed table, by a plain search from the
 * top.
 */
#include "objectmodel/libraryitemword.h"

#include <array>
#include <utility>

using namespace std::string_view_literals;

namespace {

// Two elements may share a word, as Class and ClassAttributes do. The array size has to follow the
// rows: too many do not compile, too few leave empty pairs at the end.
constexpr std::array<std::pair<std::wstring_view, std::wstring_view>, 20> kWords = {{
    {L"VXClassLibrary"sv, L"Library"sv},
    {L"VXClassStore"sv, L"Class Store"sv},
    {L"SourceLibrary"sv, L"Source Library"sv},
    {L"Revision"sv, L"Revision"sv},
    {L"UnitSet"sv, L"Units Set"sv},
    {L"QuantityTypeDefn"sv, L"Quantity Type"sv},
    {L"UOM"sv, L"Unit of Measurement"sv},
    {L"Enumeration"sv, L"Enumeration"sv},
    {L"Option"sv, L"Enumeration Option"sv},
    {L"Class"sv, L"Class"sv},
    {L"ClassAttributes"sv, L"Class"sv},
    {L"Attribute"sv, L"Attribute"sv},
    {L"Association"sv, L"Association"sv},
    {L"Role"sv, L"Role"sv},
    {L"ClassView"sv, L"Class View"sv},
    {L"ClassViewAttribute"sv, L"Class View Attribute"sv},
    {L"CompositeView"sv, L"Composite View"sv},
    {L"CompositeViewAttribute"sv, L"Composite View Attribute"sv},
    {L"Implementation"sv, L"Class View Binding"sv},
    {L"CustomProperty"sv, L"Custom Property"sv},
}};

} // namespace

// The comparison regards case, so "class" comes back unchanged. An unknown name is returned as a
// view of the caller's own characters and is valid only as long as they are.
std::wstring_view LibraryItemWord(std::wstring_view element)
{
    for (const auto& [name, word] : kWords) {
        if (name == element) return word;
    }
    return element;
}
