/*
 * The decisions behind the item dialogs, kept free of widgets: caption suffixes, the
 * duplicate-name test, and the way between type codes and the texts of the type combo. One table,
 * indexed by type code, feeds both the list of entries and the text of a single code. The way back
 * from text to code goes through the library reader's own parser, so the table's spellings must
 * stay ones that parser knows.
 */
#include "dialogs/itemdialog/itemdialogrules.h"

#include "globalinclude/textref.h"
#include "objectmodel/libraryreadercodes.h"
#include "platform/nocase.h"

#include <algorithm>
#include <array>

namespace {

// Indexed by the type code; code 0 has no entry of its own.
constexpr std::array<const wchar_t*, 9> kItemDialogTypeTexts = {
    L"", L"Binary", L"Boolean", L"Date", L"Enumeration", L"Integer", L"Object", L"Real", L"String"};

} // namespace

std::wstring CaptionWithSuffix(std::wstring_view caption, ItemDialogFlags flags, CaptionSuffixes style)
{
    std::wstring text(caption);
    // The two conditions exclude each other, so a caption gets at most one suffix, and none when
    // fullyWritable is set.
    const bool readOnly = !flags.editable && !flags.fullyWritable;
    const bool extendOnly = flags.editable && !flags.fullyWritable;
    switch (style) {
    case CaptionSuffixes::ReadAndExtend:
        if (readOnly) text += L" [Read Only]";
        if (extendOnly) text += L" [Extend Only]";
        break;
    case CaptionSuffixes::ReadOnly:
        if (!flags.fullyWritable && !flags.editable) text += L" [Read Only]";
        break;
    case CaptionSuffixes::UnitStyle:
        if (readOnly) text += L"[Read only]";
        if (extendOnly) text += L"[Extend only]";
        break;
    case CaptionSuffixes::None:
        break;
    }
    return text;
}

bool NeedsDuplicateCheck(bool isNew, std::wstring_view entered, std::wstring_view current)
{
    return isNew || !vx::EqualNoCase(entered, current);
}

std::vector<std::wstring> DataTypeEntries(bool withObject)
{
    std::vector<std::wstring> entries;
    for (std::size_t code = 1; code < kItemDialogTypeTexts.size(); ++code) {
        if (withObject || code != AttributeTypeObject) entries.emplace_back(kItemDialogTypeTexts[code]);
    }
    // The combo's order comes from this sort and not from the codes, so a row number must not be
    // used as a type code.
    std::sort(entries.begin(), entries.end(),
              [](const std::wstring& a, const std::wstring& b) { return vx::CompareNoCase(a, b) < 0; });
    return entries;
}

std::wstring DataTypeText(std::int32_t type)
{
    // Answered before the range test, so an unset type reads "String" whatever its code is.
    if (type == AttributeTypeNotSet) return kItemDialogTypeTexts[AttributeTypeString];
    if (type < 0 || static_cast<std::size_t>(type) >= kItemDialogTypeTexts.size()) return std::wstring();
    return kItemDialogTypeTexts[static_cast<std::size_t>(type)];
}

std::int32_t ParseDataTypeText(std::wstring_view text)
{
    if (text.empty()) return 0;
    // The parser takes a terminated string, which a view does not promise.
    const std::wstring copy(text);
    return ParseAttributeType(copy.c_str());
}

bool TypeHasSelect(std::int32_t type)
{
    return type == AttributeTypeEnumeration || type == AttributeTypeObject || type == AttributeTypeReal;
}

bool IsMultiplicityMany(const wchar_t* multiplicity)
{
    return vx::EqualNoCase(TextRef(multiplicity).view(), L"n");
}
