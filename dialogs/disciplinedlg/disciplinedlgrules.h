#pragma once

#include <string>
#include <vector>

class SortedStringSet;

// The disciplines dialog without its window: the names it offers, the rows it
// starts with, and what OK makes of the rows. It works on a copy of the
// caller's list; the store's set of names chosen since the last combine is
// the only part of the model it touches, and only on OK.
class DisciplineDlgRules {
public:
    // The offered names come from the set, which must outlive the rules.
    DisciplineDlgRules(std::vector<std::wstring> disciplines, SortedStringSet& chosenNames);

    // The names the combo offers, A-Z folded order.
    std::vector<std::wstring> OfferedNames() const;
    // The list: the caller's names in its order until Accept, the chosen ones after.
    const std::vector<std::wstring>& Disciplines() const { return disciplines_; }

    // The rows become the list, sorted A-Z folded, a name met again in another
    // case dropped (the first spelling stays) and an empty row dropped. Every
    // row is offered to the set, duplicates included, which keeps the first
    // spelling it received.
    void Accept(const std::vector<std::wstring>& rows);

private:
    std::vector<std::wstring> disciplines_;
    SortedStringSet& chosenNames_;
};
