#include "search/inheritance/inheritancemodel.h"

#include <algorithm>
#include <utility>

namespace {

constexpr float kDiagramMargin = 20;
constexpr float kDiagramColumnGap = 180;
constexpr float kDiagramRowGap = 40;

// The top of the band that the record's subtree fills.
float SubtreeBandTop(const InheritanceRecord& record)
{
    return record.top - (record.subtreeHeight - record.height) / 2;
}

} // namespace

void InheritanceModel::LayoutDiagram()
{
    if (levels_.empty() || levels_[0].empty()) return;
    OrderLevels();
    MeasureSubtree(*levels_[0][0], 0);
    PlaceLevels();
    PlaceLinks();
}

// Brings the records under one parent together, in the order of their parents.
void InheritanceModel::OrderLevels()
{
    for (std::size_t level = 1; level < levels_.size(); ++level) {
        std::vector<InheritanceRecord*>& members = levels_[level];
        std::size_t j = 0;
        for (const InheritanceRecord* parent : levels_[level - 1]) {
            for (std::size_t i = j; i < members.size(); ++i) {
                if (members[i]->parent != parent) continue;
                std::swap(members[i], members[j]);
                ++j;
            }
        }
    }
}

float InheritanceModel::MeasureSubtree(InheritanceRecord& record, std::size_t level)
{
    float height = 0;
    bool any = false;
    if (level + 1 < levels_.size()) {
        for (InheritanceRecord* child : levels_[level + 1]) {
            if (child->parent != &record) continue;
            if (any) height += kDiagramRowGap;
            height += MeasureSubtree(*child, level + 1);
            any = true;
        }
    }
    record.subtreeHeight = any ? height : record.height;
    return record.subtreeHeight;
}

void InheritanceModel::PlaceLevels()
{
    InheritanceRecord& first = *levels_[0][0];
    first.left = kDiagramMargin;
    first.top = kDiagramMargin + (first.subtreeHeight - first.height) / 2;
    float column = first.left + first.width + kDiagramColumnGap;
    for (std::size_t level = 1; level < levels_.size(); ++level) {
        float top = kDiagramMargin;
        float widest = 0;
        const InheritanceRecord* previousParent = nullptr;
        bool firstInLevel = true;
        for (InheritanceRecord* record : levels_[level]) {
            if ((firstInLevel || record->parent != previousParent) && record->parent != nullptr) {
                top = SubtreeBandTop(*record->parent);
            }
            firstInLevel = false;
            previousParent = record->parent;
            record->left = column;
            record->top = top + (record->subtreeHeight - record->height) / 2;
            top += record->subtreeHeight + kDiagramRowGap;
            widest = std::max(widest, record->width);
        }
        column += widest + kDiagramColumnGap;
    }
}

// A link leaves the middle of its superclass's right side and enters the middle
// of its subclass's left side.
void InheritanceModel::PlaceLinks()
{
    links_.clear();
    for (const auto& origin : records_) {
        for (const InheritanceRecord* destination : origin->linksTo) {
            links_.push_back({origin.get(), destination,
                              {origin->left + origin->width, origin->top + origin->height / 2},
                              {destination->left, destination->top + destination->height / 2}});
        }
    }
}
