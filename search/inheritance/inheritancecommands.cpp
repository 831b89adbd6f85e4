/*
 * Carries out the diagram's commands on the selected record: showing subclasses, hiding them,
 * changing the root and adding a class. Those that add or remove records hold a ClassesForCommand
 * while they work, change records, parents and markers first, and lay the diagram out once at the
 * end. The root commands only change the root's name and rebuild through Refresh. Without a
 * selection, the commands that need one return with nothing changed.
 */
#include "search/inheritance/inheritancemodel.h"

#include "classstore/csclass.h"
#include "search/inheritance/classesforcommand.h"

#include <algorithm>
#include <cstddef>
#include <vector>

namespace {

// Expand n Levels with no number goes as deep as any library nests.
constexpr int kExpandAllLevels = 100;

// Subclasses whose lookups are started before the first of them is shown.
constexpr std::size_t kSubClassesAhead = 4;

} // namespace

void InheritanceModel::Expand()
{
    const ClassesForCommand classes(*this);
    InheritanceRecord* selected = GetSelectedNode();
    const CCSClass* cls = GetSelectedClass();
    if (selected == nullptr || cls == nullptr) return;
    const std::span<CCSClass* const> subClasses = SubClassesOf(*cls);
    for (const CCSClass* sub : subClasses) {
        InheritanceRecord* shown = GetOrAddClassNode(*sub);
        // The layout looks for a record's parent in the level just before its own, so only a
        // record exactly one level on is adopted. With the selection at level 2, a subclass at
        // level 3 is taken over, while one already shown at level 5 keeps its parent.
        if (shown != nullptr && shown->level == selected->level + 1) shown->parent = selected;
    }
    if (!subClasses.empty()) selected->marker = NodeMarker::Expanded;
    LayoutDiagram();
}

void InheritanceModel::ExpandLevels(int levels)
{
    InheritanceRecord* selected = GetSelectedNode();
    if (selected == nullptr) return;
    const ClassesForCommand classes(*this);
    // Shared by the whole recursion and dropped with the command, so a later command walks the
    // records afresh.
    ExpandedDepths done;
    ExpandLevels(*selected, levels == 0 ? kExpandAllLevels : levels, done);
    LayoutDiagram();
}

void InheritanceModel::ExpandLevels(InheritanceRecord& record, int levels, ExpandedDepths& done)
{
    // Showing subclasses adds records during the recursion, so the table is brought up to their
    // number before it is indexed by order.
    if (done.size() < records_.size()) done.resize(records_.size(), 0);
    // A class reached by several paths is walked again only if more levels remain than before:
    // after a visit with 2 levels left, one with 1 is skipped and one with 3 goes on. Noting the
    // depth before descending also keeps a cycle from repeating at the same depth.
    if (done[record.order] >= levels) return;
    done[record.order] = levels;
    const std::span<CCSClass* const> subClasses = SubClassesOf(record);
    // The subclasses were read just now to find them; the tables that their
    // records look them up in lie all over memory at 10^5 classes.
    for (std::size_t i = 0; i < std::min(kSubClassesAhead, subClasses.size()); ++i) PrefetchSubClass(*subClasses[i]);
    if (classes_ != nullptr && !subClasses.empty()) classes_->PrefetchSubClassList(*subClasses[0]);
    for (std::size_t i = 0; i < subClasses.size(); ++i) {
        // Keeps the reads four subclasses ahead. Of six, the first four were started before the
        // loop, the fifth starts at i = 0 and the sixth at i = 1. These are hints only and do not
        // affect the result.
        if (i + kSubClassesAhead < subClasses.size()) PrefetchSubClass(*subClasses[i + kSubClassesAhead]);
        if (classes_ != nullptr && i + 1 < subClasses.size()) classes_->PrefetchSubClassList(*subClasses[i + 1]);
        const CCSClass* sub = subClasses[i];
        InheritanceRecord* shown = GetOrAddClassNode(*sub);
        if (shown == nullptr) continue;
        if (levels >= 2) ExpandLevels(*shown, levels - 1, done);
        // Where several records of the level before share a subclass, the last one handled becomes
        // its parent.
        if (shown->level == record.level + 1) shown->parent = &record;
    }
    if (!subClasses.empty()) record.marker = NodeMarker::Expanded;
}

void InheritanceModel::PrefetchSubClass(const CCSClass& cls) const
{
    recordsByGuid_.Prefetch(cls.GetGUID());
    if (classes_ != nullptr) classes_->Prefetch(cls);
    // Whether the store still holds the class is asked of it when the class
    // is first met.
    if (store_ != nullptr) store_->PrefetchHolds(cls);
    PrefetchRecordTexts(cls);
}

bool InheritanceModel::CanCollapse() const
{
    const InheritanceRecord* selected = GetSelectedNode();
    return selected != nullptr && selected->hasSubClasses;
}

// Goes by the class hierarchy, not by the parent links drawn, so a subclass at any depth is marked
// even where it is shown under another record.
void InheritanceModel::Collapse()
{
    InheritanceRecord* selected = GetSelectedNode();
    if (selected == nullptr || !selected->hasSubClasses) return;
    const ClassesForCommand classes(*this);
    std::vector<bool> descendants(records_.size(), false);
    if (classes_ != nullptr) {
        const wchar_t* name = selected->className.data();
        // The marks are read at once for the records whose places are known.
        const std::vector<bool>* marks = classes_->DescendantsByPlace(name);
        for (InheritanceRecord* record : records_) {
            // The selected record is never marked, as it has to remain to carry the Collapsed
            // marker.
            if (record == selected) continue;
            const CCSClass* cls = ResolveClass(*record);
            if (cls == nullptr) continue;
            const std::uint32_t place = record->foundPlace;
            // A place past the end of the marks counts as no descendant: place 12 with 10 marks
            // gives false. The fallback asks about the same name, so the marks stay valid through
            // the loop.
            descendants[record->order] = marks != nullptr && place != ClassPlaces::kNone
                                             ? place < marks->size() && (*marks)[place]
                                             : classes_->IsSubClassOf(*cls, name, place);
        }
    }
    RemoveNodes(descendants);
    selected->marker = NodeMarker::Collapsed;
    LayoutDiagram();
}

void InheritanceModel::SetRootClass()
{
    const InheritanceRecord* selected = GetSelectedNode();
    if (selected == nullptr) return;
    // The name is taken before Refresh, which clears the diagram the selected record belongs to.
    rootClassName_ = selected->ClassName();
    Refresh();
}

void InheritanceModel::ResetRootClass()
{
    rootClassName_.clear();
    Refresh();
}

void InheritanceModel::Refresh()
{
    ClearDiagram(true);
    Rebuild();
}

std::wstring InheritanceModel::ShowClass(const CCSClass& cls)
{
    const ClassesForCommand classes(*this);
    const InheritanceRecord* shown = GetOrAddClassNode(cls);
    // An empty key tells the caller that no record was obtained for the class.
    std::wstring key = shown != nullptr ? shown->Key() : std::wstring();
    LayoutDiagram();
    return key;
}

void InheritanceModel::DoubleClick()
{
    const InheritanceRecord* selected = GetSelectedNode();
    if (selected == nullptr) return;
    if (selected->IsExpanded()) {
        Collapse();
    } else {
        Expand();
    }
}
