/*
 * Holds the built-in column titles of the tree-list forms and builds a kind's default column set
 * from them. FormShowing turns the kind into a form, and the form picks the title table, so kinds
 * shown by the same form share their columns. A kind whose form has no table gets no titles and an
 * empty set.
 */
#include "forms/columnsetdefaults.h"

#include "shell/itemkindtable.h"

#include <array>

namespace {

// A title's place is its column id, so "Source" is 1 and "Display Name" 2; a title put in between
// would shift the ids after it.
constexpr std::array<const wchar_t*, 13> kClassColumns{
    L"Name", L"Source", L"Display Name", L"Description", L"Category", L"Disciplines", L"Type",
    L"Multiplicity", L"Default Value", L"Default Fixed", L"Quantity Type", L"Case Fixed", L"Clone Fixed"};
constexpr std::array<const wchar_t*, 10> kClassViewColumns{
    L"Name", L"Display Name", L"Description", L"Category", L"Type",
    L"Multiplicity", L"Quantity Type", L"Units", L"Help Text", L"Link"};
constexpr std::array<const wchar_t*, 7> kCompositeViewColumns{
    L"Name", L"Description", L"Type", L"Multiplicity", L"Quantity Type", L"Route", L"Category"};
constexpr std::array<const wchar_t*, 4> kEnumerationColumns{L"Name", L"Description", L"Integer Value", L"Status"};

// The forms built on the tree list, with their columns.
struct FormColumns {
    FormView form;
    std::span<const wchar_t* const> names;
};
constexpr FormColumns kFormColumns[] = {{FormView::ClassForm, kClassColumns},
                                        {FormView::ClassViewForm, kClassViewColumns},
                                        {FormView::CompositeViewForm, kCompositeViewColumns},
                                        {FormView::EnumerationForm, kEnumerationColumns}};

} // namespace

std::span<const wchar_t* const> DefaultColumnNames(CSItemType kind)
{
    const FormView form = FormShowing(kind);
    for (const FormColumns& entry : kFormColumns) {
        if (entry.form == form) return entry.names;
    }
    return {};
}

CColumnSet DefaultColumnSet(CSItemType kind)
{
    const std::span<const wchar_t* const> names = DefaultColumnNames(kind);
    CColumnSet set;
    set.Reserve(names.size());
    for (std::size_t id = 0; id < names.size(); ++id) {
        ColumnSetEntry& entry = set.InsertAt(id);
        entry.name = names[id];
        entry.columnId = static_cast<int>(id);
    }
    return set;
}

std::wstring ColumnKindGroup(CSItemType kind)
{
    // A kind without a type word gets the plain group name "Columns".
    const wchar_t* word = GetItemTypeName(kind);
    return std::wstring(word != nullptr ? word : L"") + L"Columns";
}
