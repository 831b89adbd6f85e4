#include "app/workspace/lists/shownroworder.h"

#include "platform/textranks.h"

#include <algorithm>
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
    places_ = modelRows_;
}

void ShownRowOrder::SortByRanks(std::span<const int> ranks, bool descending)
{
    // The ranks in the order shown, reversed for a descending sort: a stable
    // placement by them keeps ties in the order shown in both directions.
    const int highest = ranks.empty() ? 0 : *std::max_element(ranks.begin(), ranks.end());
    std::vector<int> shownRanks(modelRows_.size());
    for (std::size_t place = 0; place < modelRows_.size(); ++place) {
        const int rank = ranks[static_cast<std::size_t>(modelRows_[place])];
        shownRanks[place] = descending ? highest - rank : rank;
    }
    const std::vector<std::size_t> order = OrderOfRanks(shownRanks);
    std::vector<int> sorted(modelRows_.size());
    for (std::size_t place = 0; place < order.size(); ++place) sorted[place] = modelRows_[order[place]];
    modelRows_ = std::move(sorted);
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
