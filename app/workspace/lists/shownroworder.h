#pragma once

#include <span>
#include <vector>

// Which model row a flat list shows at each place, and at which place each
// model row shows: two tables, each the other's inverse over the rows shown.
// A model row not shown (between its removal from view and from the model,
// or added and not yet placed) has no place.
class ShownRowOrder {
public:
    int Size() const { return static_cast<int>(modelRows_.size()); }
    // The model row at a place; -1 outside the places.
    int ModelRow(int place) const;
    // The place of a model row; -1 for a row not shown or not there.
    int PlaceOf(int modelRow) const;

    // Every one of the model's rows, in its order.
    void ShowModelOrder(int modelRows);
    // The rows by their ranks, indexed by model row, the lowest first, or
    // the highest first when descending; rows of one rank keep the order
    // they show in now, either way. The ranks must be dense, as RankTexts
    // makes them, with one for each model row.
    void SortByRanks(std::span<const int> ranks, bool descending);

    // The first place before whose row the row given goes by the order
    // asked: after every row it does not come before, as a place found by
    // halving among rows that stand in that order.
    template <class ComesBefore>
    int PlaceAfterTies(int modelRow, ComesBefore comesBefore) const
    {
        int low = 0;
        int high = Size();
        while (low < high) {
            const int middle = low + (high - low) / 2;
            if (comesBefore(modelRow, ModelRow(middle))) {
                high = middle;
            } else {
                low = middle + 1;
            }
        }
        return low;
    }

    // Rows came into the model at first: the model rows from first on are
    // numbered count higher; the new rows have no place yet.
    void InsertModelRows(int first, int count);
    // Rows left the model at first, none of them shown: the model rows after
    // them are numbered count lower.
    void RemoveModelRows(int first, int count);
    // Shows a model row that has no place at a place, moving the rows from
    // there on down one place.
    void Show(int place, int modelRow);
    // The row at the place is no longer shown; the rows after it move up one
    // place.
    void Hide(int place);

private:
    // Sets the places of the rows shown from the place given on.
    void PlaceFrom(int place);

    // By place, the model row.
    std::vector<int> modelRows_;
    // By model row, the place; -1 for a row not shown.
    std::vector<int> places_;
    // A sort's working tables, kept for the next: the ranks by place and the
    // rows by their new places.
    std::vector<int> shownRanks_;
    std::vector<int> placed_;
};
