/*
 * Keeps modelRows_ (by place) and places_ (by model row) inverse to each other while rows are
 * sorted, shown, hidden or renumbered. Changes to the order edit modelRows_ and then let PlaceFrom
 * rewrite the places from the first one that moved.
 */
#include "app/workspace/lists/shownroworder.h"

#include "platform/textranks.h"

#include <cstddef>
#include <numeric>

int ShownRowOrder::ModelRow(int place) const
{
    return place >= 0 && place < Size() ? modelRows_[static_cast<std::size_t>(place)] : -1;
}

int ShownRowOrder::PlaceOf(int modelRow) const
{
    return modelRow >= 0 && modelRow < static_cast<int>(places_.size()) ? places_[static_cast<std::size_t>(modelRow)]
                                                                          : -1;
}

void ShownRowOrder::ShowModelOrder(int modelRows)
{
    modelRows_.resize(static_cast<std::size_t>(modelRows));
    std::iota(modelRows_.begin(), modelRows_.end(), 0);
    // In model order each row's place is its own number, so both tables are equal.
    places_ = modelRows_;
}

// Ranked in the order shown, so that ties keep that order in both
// directions.
void ShownRowOrder::SortByRanks(std::span<const int> ranks, bool descending)
{
    shownRanks_.resize(modelRows_.size());
    for (std::size_t place = 0; place < modelRows_.size(); ++place) {
        // With rows 2, 0, 1 shown and ranks 1, 0, 1 by model row, the ranks by place are 1, 1, 0;
        // ascending then shows 1, 2, 0, the tied rows 2 and 0 keeping their order.
        shownRanks_[place] = ranks[static_cast<std::size_t>(modelRows_[place])];
    }
    placed_.clear();
    for (const std::size_t place : OrderOfRanks(shownRanks_, descending)) placed_.push_back(modelRows_[place]);
    modelRows_.swap(placed_);
    PlaceFrom(0);
}

void ShownRowOrder::InsertModelRows(int first, int count)
{
    for (int& modelRow : modelRows_) {
        if (modelRow >= first) modelRow += count;
    }
    places_.insert(places_.begin() + first, static_cast<std::size_t>(count), -1);
}

void ShownRowOrder::RemoveModelRows(int first, int count)
{
    for (int& modelRow : modelRows_) {
        if (modelRow >= first) modelRow -= count;
    }
    places_.erase(places_.begin() + first, places_.begin() + first + count);
}

void ShownRowOrder::Show(int place, int modelRow)
{
    modelRows_.insert(modelRows_.begin() + place, modelRow);
    PlaceFrom(place);
}

void ShownRowOrder::Hide(int place)
{
    // The row is looked up before the erase, after which the place belongs to the next row.
    places_[static_cast<std::size_t>(ModelRow(place))] = -1;
    modelRows_.erase(modelRows_.begin() + place);
    PlaceFrom(place);
}

void ShownRowOrder::PlaceFrom(int place)
{
    for (std::size_t at = static_cast<std::size_t>(place); at < modelRows_.size(); ++at) {
        places_[static_cast<std::size_t>(modelRows_[at])] = static_cast<int>(at);
    }
}
