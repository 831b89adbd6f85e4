/*
 * Turns scrolling into changes of a column order: what stands before the tree column is hidden,
 * what stands after it can be seen. Line and thumb steps swap the tree column with a neighbour,
 * while the two end functions rotate a range. No state is kept between calls, so each function
 * finds the tree column again by its id 0. The thumb functions also return the pixels moved, so
 * that the caller can scroll by the same amount.
 */
#include "forms/fixedcolumnlayout.h"

#include <algorithm>
#include <cstddef>

namespace {

// An id without a width counts as zero. The position is not checked and must lie inside the order.
int WidthAt(const ColumnOrder& order, const ColumnWidths& widths, int position)
{
    const int id = order[static_cast<std::size_t>(position)];
    if (id < 0 || static_cast<std::size_t>(id) >= widths.size()) return 0;
    return widths[static_cast<std::size_t>(id)];
}

// The width of the display positions from first to last, both included.
int WidthBetween(const ColumnOrder& order, const ColumnWidths& widths, int first, int last)
{
    int sum = 0;
    for (int position = first; position <= last; ++position) sum += WidthAt(order, widths, position);
    return sum;
}

int LastPosition(const ColumnOrder& order)
{
    return static_cast<int>(order.size()) - 1;
}

void SwapPositions(ColumnOrder& order, int a, int b)
{
    std::swap(order[static_cast<std::size_t>(a)], order[static_cast<std::size_t>(b)]);
}

// The highest display position from the tree column on that ends inside the
// client width, counted from the tree column's left edge (the view's left
// edge); the tree column's own position when even it does not fit.
int LastFittingPosition(const ColumnOrder& order, const ColumnWidths& widths, int clientWidth)
{
    const int tree = TreePosition(order);
    int found = tree;
    int right = 0;
    for (int position = tree; position <= LastPosition(order); ++position) {
        right += WidthAt(order, widths, position);
        if (right > clientWidth) break;
        found = position;
    }
    return found;
}

} // namespace

int TreePosition(const ColumnOrder& order)
{
    const auto tree = std::find(order.begin(), order.end(), 0);
    return tree == order.end() ? 0 : static_cast<int>(tree - order.begin());
}

int HiddenLeftWidth(const ColumnOrder& order, const ColumnWidths& widths)
{
    if (order.empty()) return 0;
    // With the tree column in front this is -1, so the sum is empty and the result 0.
    const int last = std::min(TreePosition(order), LastPosition(order)) - 1;
    return WidthBetween(order, widths, 0, last);
}

bool ScrollLineRight(ColumnOrder& order, const ColumnWidths& widths, int clientWidth)
{
    const int tree = TreePosition(order);
    // The filler stands last, so the last real column is one before it; a tree column already
    // there has nothing left to hide.
    const int lastReal = LastPosition(order) - 1;
    if (tree >= lastReal) return false;
    if (WidthBetween(order, widths, tree, lastReal) <= clientWidth) return false;
    // For example, {0,1,2,9} becomes {1,0,2,9}: column 1 is hidden and column 2 now follows the
    // tree column.
    SwapPositions(order, tree, tree + 1);
    return true;
}

bool ScrollLineLeft(ColumnOrder& order)
{
    const int tree = TreePosition(order);
    if (tree == 0) return false;
    SwapPositions(order, tree - 1, tree);
    return true;
}

void ScrollLeftEnd(ColumnOrder& order)
{
    const int tree = TreePosition(order);
    // A rotation keeps the others in sequence: {1,2,0,3} becomes {0,1,2,3}.
    std::rotate(order.begin(), order.begin() + tree, order.begin() + tree + 1);
}

void ScrollRightEnd(ColumnOrder& order, const ColumnWidths& widths, int scrollLimit)
{
    ScrollLeftEnd(order);
    int hidden = 0;
    int sum = 0;
    // Take order {0,1,2,3,4,5}, widths of 100 after the tree column and a limit of 250: the sum
    // passes 250 at position 3, so hidden is 2 and the order ends as {1,2,0,3,4,5}.
    for (int position = 1; position <= LastPosition(order); ++position) {
        sum += WidthAt(order, widths, position);
        if (sum > scrollLimit) {
            hidden = position - 1;
            break;
        }
    }
    // Keeps the tree column, one real column and the filler out of the hidden part.
    hidden = std::min(hidden, std::max(0, static_cast<int>(order.size()) - 3));
    std::rotate(order.begin(), order.begin() + 1, order.begin() + hidden + 1);
}

int ScrollThumbLeft(ColumnOrder& order, const ColumnWidths& widths, int delta)
{
    int tree = TreePosition(order);
    int returned = 0;
    // With delta 150 and hidden widths 80 and 100, the nearer 100 returns; the remaining 50 does
    // not cover 80, so the result is 100.
    while (tree > 0 && delta >= WidthAt(order, widths, tree - 1)) {
        const int width = WidthAt(order, widths, tree - 1);
        SwapPositions(order, tree - 1, tree);
        --tree;
        delta -= width;
        returned += width;
    }
    return returned;
}

int ScrollThumbRight(ColumnOrder& order, const ColumnWidths& widths, int clientWidth, int delta)
{
    const int last = LastPosition(order);
    int found = LastFittingPosition(order, widths, clientWidth);
    int tree = TreePosition(order);
    int hidden = 0;
    // Hiding more than the last real column needs would scroll past the
    // scroll limit and push the tree column off the left edge.
    while (found < last && tree < last - 1 && delta >= WidthAt(order, widths, found + 1) &&
           WidthBetween(order, widths, tree, last - 1) > clientWidth) {
        // The loop condition weighs the column coming into view, but delta and the result count
        // the column being hidden, since that is the distance the list scrolls.
        const int width = WidthAt(order, widths, tree + 1);
        SwapPositions(order, tree, tree + 1);
        ++tree;
        delta -= width;
        hidden += width;
        ++found;
    }
    return hidden;
}

bool ScrollColumnIntoView(ColumnOrder& order, const ColumnWidths& widths, int clientWidth, int columnId)
{
    // Searched afresh on each call, because every line step changes the order.
    const auto position = [&] {
        return static_cast<int>(std::find(order.begin(), order.end(), columnId) - order.begin());
    };
    if (position() == static_cast<int>(order.size())) return false;
    bool changed = false;
    while (position() < TreePosition(order)) changed = ScrollLineLeft(order) || changed;
    while (position() > TreePosition(order) + 1 &&
           WidthBetween(order, widths, TreePosition(order), position()) > clientWidth &&
           ScrollLineRight(order, widths, clientWidth)) {
        changed = true;
    }
    return changed;
}

bool ReturnHiddenLeftOnResize(ColumnOrder& order, const ColumnWidths& widths, int clientWidth)
{
    int tree = TreePosition(order);
    if (tree == 0 || order.empty()) return false;
    int total = WidthBetween(order, widths, tree, LastPosition(order));
    if (total >= clientWidth) return false;
    bool changed = false;
    while (tree > 0 && total + WidthAt(order, widths, tree - 1) <= clientWidth) {
        total += WidthAt(order, widths, tree - 1);
        SwapPositions(order, tree - 1, tree);
        --tree;
        changed = true;
    }
    return changed;
}

int FillerWidth(const std::vector<int>& listWidths, int clientWidth)
{
    if (listWidths.empty()) return 0;
    int sum = listWidths.front();
    if (sum > clientWidth) return clientWidth;
    // For widths {50,100,100,100} and a client width of 200, the sum goes 50, 150, 250; the last
    // step exceeds 200, so the filler is 200 - 150 = 50.
    for (std::size_t column = listWidths.size() - 1; column >= 1; --column) {
        const int before = sum;
        sum += listWidths[column];
        if (sum > clientWidth) return clientWidth - before;
    }
    return 0;
}
