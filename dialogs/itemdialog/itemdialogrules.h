#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// What every item property dialog decides alike, apart from its widgets.

// Editable: descriptive values may be written (into the editable definition,
// an extension where needed). Fully writable: no definition lies in a locked
// library, so structural values (names, types, multiplicities, roles,
// bindings) may change too. A dialog for a new item has both.
struct ItemDialogFlags {
    bool editable = true;
    bool fullyWritable = true;
    friend bool operator==(const ItemDialogFlags&, const ItemDialogFlags&) = default;
};

// Which suffixes a dialog's caption takes: classes and enumerations both,
// associations and views only the read-only one, quantity types and units
// theirs without the leading blank, attribute dialogs none.
enum class CaptionSuffixes { ReadAndExtend, ReadOnly, UnitStyle, None };

std::wstring CaptionWithSuffix(std::wstring_view caption, ItemDialogFlags flags, CaptionSuffixes style);

// A dialog that may confirm takes OK only with a name.
constexpr bool OkFollowsName(std::wstring_view name) { return !name.empty(); }

// The name is looked up among the kind's names when the item is new or the
// name entered differs from its own without regard to case: a change of case
// alone renames the item and is no clash.
bool NeedsDuplicateCheck(bool isNew, std::wstring_view entered, std::wstring_view current);

inline constexpr wchar_t kDuplicateClassName[] = L"The class name given is a duplicate name";
inline constexpr wchar_t kDuplicateAssociationName[] = L"The association name given is a duplicate name";
inline constexpr wchar_t kDuplicateViewName[] = L"The name given is a duplicate name";
inline constexpr wchar_t kDuplicateEnumerationName[] = L"The enumeration name given is a duplicate name";
inline constexpr wchar_t kDuplicateQuantityTypeName[] = L"The Quantity Type name given is a duplicate name";
inline constexpr wchar_t kDuplicateUnitSetName[] = L"The Unit Set name given is a duplicate name";

// The data type combo's entries, alphabetical; the class view attribute
// dialog has no "Object".
std::vector<std::wstring> DataTypeEntries(bool withObject);
// The entry of a type code: an unset type shows "String", an unknown code
// nothing.
std::wstring DataTypeText(std::int32_t type);
// The code of an entry, as a library file's Type word is read; 0 for an
// empty or unknown text.
std::int32_t ParseDataTypeText(std::wstring_view text);
// Types whose detail is chosen with Select: Enumeration, Object and Real.
bool TypeHasSelect(std::int32_t type);

// A multiplicity shows "n" when the stored text is "n" in either case: the
// model counts "N" as many, so the dialog must not offer "1" for it.
bool IsMultiplicityMany(const wchar_t* multiplicity);
