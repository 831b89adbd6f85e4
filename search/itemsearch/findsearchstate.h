#pragma once

#include "search/itemsearch/finditemcriteria.h"
#include "search/searchpump.h"

#include <utility>

class CFindInfo;
class CVXClassStore;

// The kinds of items a find looks at.
struct FindItemKinds {
    bool classes = false;
    bool classViews = false;
    bool compositeViews = false;
    bool enumerations = false;
};

// One search of the Find dialog: the kinds in the order classes, class views,
// composite views, enumerations, each in the store's name order, every hit
// recorded with its place and logged. The pump steps before each item; once
// the cancel flag is set no further item is tested.
class FindSearchState {
public:
    explicit FindSearchState(SearchPump pump = SearchPump()) : pump_(std::move(pump)) {}

    FindItemCriteria& Criteria() { return criteria_; }
    FindItemKinds& Kinds() { return kinds_; }
    // Set by whoever runs the pump to stop the search before its next item.
    bool& CancelFlag() { return cancel_; }
    bool IsCanceled() const { return cancel_; }

    // The store is read in place: nothing may change it while this runs.
    void SearchClassStore(const CVXClassStore& store, CFindInfo& found);

private:
    template <class Item, class Test, class Record>
    void SearchKind(const CVXClassStore& store, Test test, Record record);

    SearchPump pump_;
    FindItemCriteria criteria_;
    FindItemKinds kinds_;
    bool cancel_ = false;
};
