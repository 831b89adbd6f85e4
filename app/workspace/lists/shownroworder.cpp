#include "app/workspace/lists/shownroworder.h"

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

// A stable counting placement over the rows in the order shown: ties keep
// that order in both directions, as a descending sort hands out the places
// from the highest rank down. The rows themselves are placed, not their
// positions to gather them by after, and the tables stay from sort to sort.
void ShownRowOrder::SortByRanks(std::span<const int> ranks, bool descending)
{
    CountShownRanks(ranks);
    HandOutFirstPlaces(descending);
    placed_.resize(modelRows_.size());
    for (std::size_t place = 0; place < modelRows_.size(); ++place) {
        int& next = nextPlaces_[static_cast<std::size_t>(shownRanks_[place])];
        placed_[static_cast<std::size_t>(next++)] = modelRows_[place];
    }
    modelRows_.swap(placed_);
    PlaceFrom(0);
}

void ShownRowOrder::CountShownRanks(std::span<const int> ranks)
{
    shownRanks_.resize(modelRows_.size());
    // Dense ranks are fewer than the rows.
    nextPlaces_.assign(modelRows_.size() + 1, 0);
    for (std::size_t place = 0; place < modelRows_.size(); ++place) {
        const int rank = ranks[static_cast<std::size_t>(modelRows_[place])];
        shownRanks_[place] = rank;
        ++nextPlaces_[static_cast<std::size_t>(rank)];
    }
}

void ShownRowOrder::HandOutFirstPlaces(bool descending)
{
    int next = 0;
    const auto handOut = [&next](int& count) {
        const int first = next;
        next += count;
        count = first;
    };
    if (descending) {
        std::for_each(nextPlaces_.rbegin(), nextPlaces_.rend(), handOut);
    } else {
        std::for_each(nextPlaces_.begin(), nextPlaces_.end(), handOut);
    }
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
