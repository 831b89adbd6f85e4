/*
 * Answers what may be copied, cut, dragged, pasted or dropped in the library tree from item kinds
 * and read-only flags alone. It holds no state, so an answer depends on the arguments and the kind
 * table. IsTransferableTreeKind gives the base set of seven kinds, on which the cut, accept and
 * drop rules build, while the copy and drag rules list their kinds themselves. A kind added to one
 * list therefore has to be weighed in the others.
 */
#include "app/workspace/librarytree/librarytreerules.h"

#include "shell/itemkindtable.h"

#include <algorithm>

std::int32_t TreeFolderKindOf(std::int32_t kind)
{
    if (!IsTransferableTreeKind(kind)) return kind;
    // Follows the row without a null check, so each kind that IsTransferableTreeKind admits must
    // have a row in the kind table.
    return FindKindRow(kind)->folder;
}

std::int32_t TreeOpenKindOf(std::int32_t kind)
{
    const ItemKindRow* row = FindKindRow(kind);
    return row != nullptr ? row->openAs : kind;
}

bool IsTransferableTreeKind(std::int32_t kind)
{
    switch (kind) {
    case ItemClass:
    case ItemAssociation:
    case ItemEnumeration:
    case ItemCompositeView:
    case ItemClassView:
    case ItemQuantityType:
    case ItemUnitSet: return true;
    default: return false;
    }
}

bool IsTreeFolderKind(std::int32_t kind)
{
    const ItemKindRow* row = FindKindRow(kind);
    return row != nullptr && row->folderText != nullptr;
}

bool CanCopyTreeNode(std::optional<std::int32_t> selectedKind)
{
    if (!selectedKind) return false;
    switch (*selectedKind) {
    case ItemClass:
    case ItemEnumeration:
    case ItemCompositeView:
    case ItemClassView: return true;
    default: return false;
    }
}

bool CanCutTreeNode(std::optional<std::int32_t> selectedKind, bool libraryReadOnly)
{
    return selectedKind && !libraryReadOnly && IsTransferableTreeKind(*selectedKind);
}

bool TreeNodeAccepts(std::int32_t targetKind, std::int32_t payloadKind)
{
    // With a class as payload, another class, a library node and the class folder accept it, while
    // an enumeration node does not.
    if (targetKind == payloadKind || targetKind == ItemLibrary) return true;
    return IsTransferableTreeKind(payloadKind) && TreeFolderKindOf(payloadKind) == targetKind;
}

bool CanPasteTreeNode(std::optional<std::int32_t> markedKind, std::optional<std::int32_t> selectedKind,
                      bool selectedLibraryReadOnly)
{
    return markedKind && selectedKind && !selectedLibraryReadOnly && TreeNodeAccepts(*selectedKind, *markedKind);
}

TreeDragEffects TreeDragEffectsFor(std::int32_t kind, bool libraryReadOnly)
{
    switch (kind) {
    case ItemAssociation:
    case ItemQuantityType:
    case ItemUnitSet: return libraryReadOnly ? TreeDragEffects::None : TreeDragEffects::MoveOnly;
    case ItemClass:
    case ItemEnumeration:
    case ItemCompositeView:
    case ItemClassView: return libraryReadOnly ? TreeDragEffects::CopyOnly : TreeDragEffects::CopyOrMove;
    default: return TreeDragEffects::None;
    }
}

TreeDropAction TreeDropActionFor(std::int32_t kind, bool moveEffect, bool cutMark)
{
    if (!IsTransferableTreeKind(kind)) return TreeDropAction::Nothing;
    const bool copy = !moveEffect && !cutMark;
    // Associations are tested ahead of the copy cases, so they move whatever the effect. A class
    // with the copy effect but a cut mark has copy false and moves too; a unit set with copy true
    // falls through to Nothing.
    if (kind == ItemAssociation || !copy) return TreeDropAction::Move;
    if (kind == ItemQuantityType || kind == ItemUnitSet) return TreeDropAction::Nothing;
    return TreeDropAction::Duplicate;
}

bool TreeTextLess(std::u16string_view a, std::u16string_view b)
{
    // Folding adds 32 to A-Z, so 'B' (0x42) compares as 'b' (0x62), and "Unit" and "UNIT" rank as
    // equal.
    const auto fold = [](char16_t c) { return c >= u'A' && c <= u'Z' ? static_cast<char16_t>(c + (u'a' - u'A')) : c; };
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(),
                                        [&](char16_t x, char16_t y) { return fold(x) < fold(y); });
}
