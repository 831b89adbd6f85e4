#include "platform/flatmap.h"
#include "platform/prefetch.h"
#include "search/inheritance/inheritancemodel.h"

#include <algorithm>
#include <cstddef>
#include <span>
#include <utility>

namespace {

constexpr float kDiagramMargin = 20;
constexpr float kDiagramColumnGap = 180;
constexpr float kDiagramRowGap = 40;

// A level lists its records in the order laid out, which at 10^5 classes is
// not the order of their room: a walk of a level reads the records some way
// ahead first, and what they point to a stage later.
constexpr std::size_t kAhead = 2 * vx::kPrefetchStage;

void PrefetchRecord(const std::vector<InheritanceRecord*>& records, std::size_t at)
{
    if (at < records.size()) vx::PrefetchLine(&records[at]->parent);
}

// The top of the band that the record's subtree fills.
float SubtreeBandTop(const InheritanceRecord& record)
{
    return record.top - (record.subtreeHeight - record.height) / 2;
}

// The members of one level, by their places in it at the start of the
// ordering, as each record of the level before takes its records in turn.
class LevelOrdering {
public:
    LevelOrdering(const std::vector<InheritanceRecord*>& parents, const std::vector<InheritanceRecord*>& members)
        : members_(members), placeOf_(members.size()), memberAt_(members.size())
    {
        for (std::size_t i = 0; i < members.size(); ++i) placeOf_[i] = memberAt_[i] = i;
        GroupByParent(parents);
    }

    // Brings the records of the parent at that place of the previous level to
    // the front of the records not yet taken, and answers the end of them.
    std::size_t Take(std::size_t parentPlace)
    {
        const std::span<std::size_t> group(groupMembers_.data() + groupStart_[parentPlace],
                                           groupMembers_.data() + groupStart_[parentPlace + 1]);
        // A record left behind by an earlier parent's swaps may now stand
        // after a later one of this group.
        const auto byPlace = [this](std::size_t a, std::size_t b) { return placeOf_[a] < placeOf_[b]; };
        if (!std::is_sorted(group.begin(), group.end(), byPlace)) std::sort(group.begin(), group.end(), byPlace);
        // The records between are scanned past, each of the group swapped
        // with the first record not yet taken: the others' order is as such
        // a scan leaves it.
        for (const std::size_t member : group) Swap(placeOf_[member], taken_++);
        return taken_;
    }

    std::vector<InheritanceRecord*> Result() const
    {
        std::vector<InheritanceRecord*> ordered(members_.size());
        for (std::size_t place = 0; place < ordered.size(); ++place) ordered[place] = members_[memberAt_[place]];
        return ordered;
    }

private:
    // A parent named twice in its level takes its records at its first
    // place. The groups lie one after another in one array, each in the
    // members' order.
    void GroupByParent(const std::vector<InheritanceRecord*>& parents)
    {
        FlatMap<const InheritanceRecord*, std::size_t> parentPlaces;
        parentPlaces.Reserve(parents.size());
        for (std::size_t place = 0; place < parents.size(); ++place) {
            if (place + kAhead < parents.size()) parentPlaces.Prefetch(parents[place + kAhead]);
            const auto [at, made] = parentPlaces.TryEmplace(parents[place]);
            if (made) *at = place;
        }
        constexpr std::size_t kNoParent = static_cast<std::size_t>(-1);
        std::vector<std::size_t> parentPlace(members_.size(), kNoParent);
        groupStart_.assign(parents.size() + 1, 0);
        for (std::size_t i = 0; i < members_.size(); ++i) {
            PrefetchRecord(members_, i + 2 * kAhead);
            if (i + kAhead < members_.size()) parentPlaces.Prefetch(members_[i + kAhead]->parent);
            const std::size_t* found = parentPlaces.Find(members_[i]->parent);
            if (found == nullptr) continue;
            parentPlace[i] = *found;
            ++groupStart_[*found + 1];
        }
        for (std::size_t place = 1; place < groupStart_.size(); ++place) groupStart_[place] += groupStart_[place - 1];
        groupMembers_.resize(groupStart_.back());
        std::vector<std::size_t> next(groupStart_.begin(), groupStart_.end() - 1);
        for (std::size_t i = 0; i < members_.size(); ++i) {
            if (parentPlace[i] != kNoParent) groupMembers_[next[parentPlace[i]]++] = i;
        }
    }

    void Swap(std::size_t a, std::size_t b)
    {
        std::swap(memberAt_[a], memberAt_[b]);
        placeOf_[memberAt_[a]] = a;
        placeOf_[memberAt_[b]] = b;
    }

    const std::vector<InheritanceRecord*>& members_;
    // Both by the member's index in members_ and by place.
    std::vector<std::size_t> placeOf_;
    std::vector<std::size_t> memberAt_;
    // The members of the records at each place of the previous level:
    // groupMembers_ from groupStart_[place] to groupStart_[place + 1].
    std::vector<std::size_t> groupStart_;
    std::vector<std::size_t> groupMembers_;
    std::size_t taken_ = 0;
};

} // namespace

void InheritanceModel::LayoutDiagram()
{
    if (levels_.empty() || levels_[0].empty()) return;
    const ChildRanges children = OrderLevels();
    MeasureSubtree(children);
    PlaceLevels();
    PlaceLinks();
}

// Brings the records under one parent together, in the order of their
// parents; the records of a parent are found through an index made once per
// level, not by a scan of the level for each parent.
InheritanceModel::ChildRanges InheritanceModel::OrderLevels()
{
    ChildRanges children(levels_.size());
    for (std::size_t level = 1; level < levels_.size(); ++level) {
        const std::vector<InheritanceRecord*>& parents = levels_[level - 1];
        LevelOrdering ordering(parents, levels_[level]);
        std::vector<std::size_t>& ends = children[level - 1];
        ends.reserve(parents.size());
        for (std::size_t place = 0; place < parents.size(); ++place) ends.push_back(ordering.Take(place));
        levels_[level] = ordering.Result();
    }
    return children;
}

// The subtree heights of the first record of the first level and of every
// record below it, deepest level first; records beside that tree keep theirs.
void InheritanceModel::MeasureSubtree(const ChildRanges& children)
{
    // The records under the first one fill the front of each level.
    std::vector<std::size_t> measured(levels_.size(), 0);
    measured[0] = 1;
    for (std::size_t level = 1; level < levels_.size(); ++level) {
        const std::size_t above = measured[level - 1];
        measured[level] = above == 0 ? 0 : children[level - 1][above - 1];
    }
    for (std::size_t level = levels_.size(); level-- > 0;) {
        const bool last = level + 1 == levels_.size();
        for (std::size_t place = 0; place < measured[level]; ++place) {
            InheritanceRecord& record = *levels_[level][place];
            const std::size_t first = last || place == 0 ? 0 : children[level][place - 1];
            const std::size_t end = last ? 0 : children[level][place];
            PrefetchRecord(levels_[level], place + kAhead);
            float height = 0;
            for (std::size_t child = first; child < end; ++child) {
                PrefetchRecord(levels_[level + 1], child + kAhead);
                if (child != first) height += kDiagramRowGap;
                height += levels_[level + 1][child]->subtreeHeight;
            }
            record.subtreeHeight = end > first ? height : record.height;
        }
    }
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
        const std::vector<InheritanceRecord*>& members = levels_[level];
        for (std::size_t i = 0; i < members.size(); ++i) {
            PrefetchRecord(members, i + 2 * kAhead);
            if (i + kAhead < members.size() && members[i + kAhead]->parent != nullptr) {
                vx::PrefetchLine(&members[i + kAhead]->parent->subtreeHeight);
            }
            InheritanceRecord* record = members[i];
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
// In the order of the records they leave, those of one record in the order
// made: the namings are counted out by their origins.
void InheritanceModel::PlaceLinks()
{
    std::vector<std::size_t> firstOf(records_.size() + 1, 0);
    for (std::size_t i = 0; i < namings_.size(); ++i) {
        if (i + kAhead < namings_.size()) vx::PrefetchLine(&namings_[i + kAhead].first->order);
        ++firstOf[namings_[i].first->order + 1];
    }
    for (std::size_t order = 1; order < firstOf.size(); ++order) firstOf[order] += firstOf[order - 1];
    links_.resize(namings_.size());
    for (std::size_t i = 0; i < namings_.size(); ++i) {
        if (i + kAhead < namings_.size()) {
            vx::PrefetchLine(&namings_[i + kAhead].first->left);
            vx::PrefetchLine(&namings_[i + kAhead].first->order);
            vx::PrefetchLine(&namings_[i + kAhead].second->left);
        }
        const auto& [origin, destination] = namings_[i];
        links_[firstOf[origin->order]++] = {origin, destination,
                                            {origin->left + origin->width, origin->top + origin->height / 2},
                                            {destination->left, destination->top + destination->height / 2}};
    }
}
