/*
 * Builds the rows of the item chooser, from one kind of store item or from plain texts, and finds
 * the row for a preset name. Both builders sort before they return, so a row's index can serve as
 * its identity from then on. Store rows carry a handle instead of a pointer; text rows carry an
 * empty one.
 */
#include "dialogs/choosers/chooseitemrows.h"

#include "classstore/csclass.h"
#include "classstore/vxclassstore.h"
#include "platform/nocase.h"
#include "viewsunits/csclassview.h"
#include "viewsunits/csenumeration.h"

#include <algorithm>

namespace {

template <class T, class Keep>
std::vector<ChooseItemRow> ChooseItemRowsOfIndex(const CVXClassStore& store, Keep keep)
{
    std::vector<ChooseItemRow> rows;
    for (const auto& entry : store.Index<T>()) {
        const T* item = entry.item.get();
        if (item == nullptr || !keep(*item)) continue;
        const wchar_t* name = item->GetName();
        // An item without a name is kept with an empty text, which sorts before all named ones.
        rows.push_back({name != nullptr ? std::wstring(name) : std::wstring(), store.HandleOf(*item)});
    }
    SortChooseItemRows(rows);
    return rows;
}

} // namespace

std::vector<ChooseItemRow> ItemRowsOfKind(const CVXClassStore& store, ChooseItemKind kind)
{
    // Generic, so one filter that keeps everything fits each item type.
    const auto any = [](const auto&) { return true; };
    switch (kind) {
    case ChooseItemKind::Class:
        return ChooseItemRowsOfIndex<CCSClass>(store, any);
    case ChooseItemKind::Enumeration:
        return ChooseItemRowsOfIndex<CCSEnumeration>(store, any);
    case ChooseItemKind::TopLevelClassView:
        return ChooseItemRowsOfIndex<CCSClassView>(store,
                                                   [](const CCSClassView& view) { return !view.HasParentView(); });
    }
    // Reached only for a value outside the cases above, which gives an empty list.
    return {};
}

std::vector<ChooseItemRow> TextRows(const std::vector<std::wstring>& texts)
{
    std::vector<ChooseItemRow> rows;
    rows.reserve(texts.size());
    for (const std::wstring& text : texts) rows.push_back({text, ItemHandle()});
    SortChooseItemRows(rows);
    return rows;
}

void SortChooseItemRows(std::vector<ChooseItemRow>& rows)
{
    // Stable, so names that differ only in case keep the order they came in: beta, Alpha, ALPHA
    // becomes Alpha, ALPHA, beta.
    std::stable_sort(rows.begin(), rows.end(), [](const ChooseItemRow& a, const ChooseItemRow& b) {
        return vx::CompareNoCase(a.text, b.text) < 0;
    });
}

std::optional<std::size_t> PresetRow(const std::vector<ChooseItemRow>& rows, std::wstring_view preset)
{
    // Without this an empty preset would match a row of a nameless item.
    if (preset.empty()) return std::nullopt;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // The first match wins: alpha finds row 0 in Alpha, ALPHA, beta.
        if (vx::EqualNoCase(rows[i].text, preset)) return i;
    }
    return std::nullopt;
}
