/*
 * Walks the store's index of each chosen kind and files the items that pass in the found list.
 * SearchClassStore pairs a kind with its test and with a callback that records the hit; SearchKind
 * runs the loop they share.
 */
#include "search/itemsearch/findsearchstate.h"

#include "classstore/csclass.h"
#include "classstore/csitemtype.h"
#include "classstore/vxclassstore.h"
#include "globalinclude/findinfo.h"
#include "globalinclude/vxbxrmodule.h"
#include "viewsunits/csclassview.h"
#include "viewsunits/cscompositeview.h"
#include "viewsunits/csenumeration.h"

namespace {

constexpr const wchar_t* kFindMatchedLine = L"    Matched %ls\n";

// A hit is filed under the item that holds it, with the kind a double click
// opens it by; the log names what matched.
void RecordFindHit(CFindInfo& found, std::int32_t locationKind, const wchar_t* holder, std::int32_t entryKind,
                   const wchar_t* matched)
{
    const std::wstring name(TextRef(holder).view());
    found.AddFound(CLocationObject{locationKind, name, name, 0}, name, L"", entryKind);
    CVXBXRModule::Instance().LogMessage(LogSeverity::Detail, kFindMatchedLine, TextRef(matched).view());
}

} // namespace

// Test is a member function of FindItemCriteria, called on criteria_; Record receives the item
// that passed.
template <class Item, class Test, class Record>
void FindSearchState::SearchKind(const CVXClassStore& store, Test test, Record record)
{
    const auto& index = store.Index<Item>();
    for (std::size_t i = 0; i < index.size(); ++i) {
        // The pump goes first because the flag may be set while it runs: a cancel made in this
        // step still spares the item.
        pump_.Step();
        if (cancel_) return;
        Item& item = *index[i].item;
        if ((criteria_.*test)(item)) record(item);
    }
}

void FindSearchState::SearchClassStore(const CVXClassStore& store, CFindInfo& found)
{
    // The flag is not cleared here. A state canceled earlier, or during one kind, steps the pump
    // once for each remaining kind that has items and tests none of them.
    if (kinds_.classes) {
        SearchKind<CCSClass>(store, &FindItemCriteria::MatchClass, [&found](CCSClass& item) {
            RecordFindHit(found, ItemAttribute, item.GetName(), ItemClass, item.GetName());
        });
    }
    if (kinds_.classViews) {
        // A hidden node view is listed under the public view it belongs to.
        SearchKind<CCSClassView>(store, &FindItemCriteria::MatchClassView, [&found](CCSClassView& item) {
            // The log names the view that matched, which may differ from the one the hit is filed
            // under.
            RecordFindHit(found, ItemClassViewAttribute, item.GetTopParentView()->GetName(), ItemClassView,
                          item.GetName());
        });
    }
    if (kinds_.compositeViews) {
        SearchKind<CCSCompositeView>(store, &FindItemCriteria::MatchCompositeView, [&found](CCSCompositeView& item) {
            RecordFindHit(found, ItemCompositeViewAttribute, item.GetName(), ItemCompositeView, item.GetName());
        });
    }
    if (kinds_.enumerations) {
        // Filed and logged under the enumeration even when one of its options matched.
        SearchKind<CCSEnumeration>(store, &FindItemCriteria::MatchEnumeration, [&found](CCSEnumeration& item) {
            RecordFindHit(found, ItemEnumerationOption, item.GetName(), ItemEnumeration, item.GetName());
        });
    }
}
