/*
 * Checks that a tree item reports its true index among its siblings even when the place it found
 * earlier no longer holds. The parameterised test builds eight children, looks up each one,
 * rearranges the vector and compares both lookups, through the parent and through a given vector,
 * with the real index. A separate test covers items outside the siblings or without a parent.
 */
#include "forms/treeitem.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <ostream>
#include <vector>

namespace {

using Siblings = std::vector<std::unique_ptr<CTreeItem>>;

// Siblings whose places were all found once (so every hint is set), then
// rearranged: each must still be found where it now stands.
struct PlaceCase {
    const char* what;
    std::function<void(Siblings&)> rearrange;
};

// GoogleTest finds this overload by argument-dependent lookup and prints the case's text instead
// of the raw bytes of the struct.
void PrintTo(const PlaceCase& c, std::ostream* out) { *out << c.what; }

class TreeItemPlace : public ::testing::TestWithParam<PlaceCase> {};

TEST_P(TreeItemPlace, IsFoundWhateverTheHintSays)
{
    CTreeItem parent;
    for (int i = 0; i < 8; ++i) {
        parent.children.push_back(std::make_unique<CTreeItem>());
        parent.children.back()->parent = &parent;
    }
    // Must come before the rearrangement, or no item would hold an outdated place to be misled by.
    for (const auto& child : parent.children) ASSERT_GE(child->IndexInParent(), 0);

    GetParam().rearrange(parent.children);
    // Items inserted by a case come without a parent, and IndexInParent gives -1 for those.
    for (const auto& child : parent.children) child->parent = &parent;

    for (std::size_t i = 0; i < parent.children.size(); ++i) {
        EXPECT_EQ(parent.children[i]->IndexInParent(), static_cast<int>(i)) << GetParam().what << " at " << i;
        EXPECT_EQ(parent.children[i]->PlaceAmong(parent.children), static_cast<int>(i)) << GetParam().what;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TreeItemPlace,
    ::testing::Values(
        PlaceCase{"unchanged", [](Siblings&) {}},
        PlaceCase{"three inserted in front",
                  [](Siblings& s) {
                      // The old children move from 0..7 to 3..10; the new ones have not been
                      // looked up yet.
                      for (int i = 0; i < 3; ++i) s.insert(s.begin(), std::make_unique<CTreeItem>());
                  }},
        PlaceCase{"the first five removed", [](Siblings& s) { s.erase(s.begin(), s.begin() + 5); }},
        PlaceCase{"reversed", [](Siblings& s) { std::reverse(s.begin(), s.end()); }},
        PlaceCase{"hints beyond the end once all but two went",
                  [](Siblings& s) { s.erase(s.begin() + 1, s.end() - 1); }},
        PlaceCase{"last and first exchanged", [](Siblings& s) { std::swap(s.front(), s.back()); }}));

TEST(TreeItemPlaceElsewhere, IsMinusOneOutsideTheSiblingsAndWithoutAParent)
{
    CTreeItem parent;
    parent.children.push_back(std::make_unique<CTreeItem>());
    const CTreeItem stranger;
    EXPECT_EQ(stranger.PlaceAmong(parent.children), -1);
    EXPECT_EQ(stranger.PlaceAmong(Siblings{}), -1);
    EXPECT_EQ(stranger.IndexInParent(), -1);
    EXPECT_EQ(parent.IndexInParent(), -1);
}

} // namespace
