#pragma once

#include <vector>

class CCSClass;
class CCSClassAttribute;
class CTreeItem;
class CVXClassStore;
struct UpdateHint;

// What the class form's rows hold, as its hint table asks about them: every
// item of the list, shown or waiting below a collapsed row.
struct ClassFormRowSummary {
    bool hasRows = false;
    // A row shows a role attribute, or an attribute that is gone (which may
    // have been one: an association's hint must rebuild it).
    bool roleOrDeadRow = false;
    std::vector<const CCSClass*> ownerClasses;
};
ClassFormRowSummary SummariseClassFormRows(const CVXClassStore& store,
                                           const std::vector<const CTreeItem*>& items);

// What a hint makes the class form do; several may hold at once.
struct ClassFormHintReaction {
    bool close = false;
    bool retitle = false;
    bool refill = false;
    // Hint 1 of an attribute: the rows showing it, and those without one.
    bool redrawRows = false;
    // Hint 2 of an attribute: every row showing it goes, its subtree with it.
    bool removeRows = false;
    bool locate = false;

    friend bool operator==(const ClassFormHintReaction&, const ClassFormHintReaction&) = default;
};
ClassFormHintReaction ReactToClassFormHint(const UpdateHint& hint, const CCSClass* shown,
                                           const ClassFormRowSummary& rows);

