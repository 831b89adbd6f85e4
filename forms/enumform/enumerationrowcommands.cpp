/*
 * Decides whether an option may be inserted, moved or deleted at the current row, and carries it
 * out on the enumeration. Insert, Move and Delete first ask their Can counterpart, which the form
 * also uses to enable its commands. The visible list is not touched here: the caller adjusts its
 * rows after a success.
 */
#include "forms/enumform/enumerationrows.h"

#include "classstore/definitionlibrary.h"
#include "classstore/editresult.h"
#include "forms/treeitem.h"
#include "viewsunits/csenumeration.h"


namespace {

// Null means either no current row or a row whose option is gone; a caller that treats these
// differently must check current itself.
const COMOption* EnumerationAnchorOf(const EnumerationRows& rows, const CTreeItem* current)
{
    return current != nullptr ? rows.OptionOf(*current) : nullptr;
}

} // namespace

bool EnumerationRows::CanInsert(const CTreeItem* current, bool after) const
{
    const CCSEnumeration* enumeration = Enumeration();
    if (enumeration == nullptr) return false;
    const COMOption* anchor = EnumerationAnchorOf(*this, current);
    // A row whose option went anchors nothing.
    if (current != nullptr && anchor == nullptr) return false;
    return enumeration->CanInsertOption(anchor, after);
}

std::int64_t EnumerationRows::Insert(const CTreeItem* current, bool after)
{
    // Zero stands for nothing inserted, and the form then adds no row.
    if (!CanInsert(current, after)) return 0;
    COMOption* option = Enumeration()->InsertOption(EnumerationAnchorOf(*this, current), after, nullptr);
    return option != nullptr ? KeyFor(*option) : 0;
}

bool EnumerationRows::CanMove(const CTreeItem* current, int step) const
{
    const CCSEnumeration* enumeration = Enumeration();
    const COMOption* option = EnumerationAnchorOf(*this, current);
    if (enumeration == nullptr || option == nullptr) return false;
    // Only the sign of step counts: -1 asks for up, 1 for down.
    return step < 0 ? enumeration->CanMoveOptionUp(option) : enumeration->CanMoveOptionDown(option);
}

bool EnumerationRows::Move(const CTreeItem* current, int step)
{
    if (!CanMove(current, step)) return false;
    CCSEnumeration* enumeration = Enumeration();
    const COMOption* option = EnumerationAnchorOf(*this, current);
    return step < 0 ? enumeration->MoveOptionUp(option) : enumeration->MoveOptionDown(option);
}

bool EnumerationRows::CanDelete(const CTreeItem* current) const
{
    const COMOption* option = EnumerationAnchorOf(*this, current);
    return option != nullptr && !IsLibraryReadOnly(LibraryOf(*option->Owner));
}

bool EnumerationRows::Delete(const CTreeItem* current)
{
    if (!CanDelete(current)) return false;
    const COMOption* option = EnumerationAnchorOf(*this, current);
    // The enumeration is not null here, since an option is found only through a resolved one. On
    // any other result the row and its key stay.
    if (Enumeration()->RemoveOption(*option) != EditResult::Written) return false;
    // The option may be destroyed by now, so its address is only compared. A key left behind could
    // match a later option created at the same address.
    std::erase_if(options_, [option](const auto& entry) { return entry.second == option; });
    return true;
}
