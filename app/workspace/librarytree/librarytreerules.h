#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

// What the library tree allows, without a widget: which nodes are copied, cut,
// dragged and pasted where, and what a drop does. Kinds are the item type
// codes, which are also the nodes' images. The pane reads the copy, cut and
// paste rules on every tab.

// The folder that holds nodes of an item kind (a class under "Classes" ...);
// any other kind stands for itself.
std::int32_t TreeFolderKindOf(std::int32_t kind);
// The kind under which a double-clicked node opens: a class, an enumeration
// and the views open their forms; other kinds stay as they are.
std::int32_t TreeOpenKindOf(std::int32_t kind);
// The kinds of item that can be moved between libraries.
bool IsTransferableTreeKind(std::int32_t kind);
// A folder node: its text is the only thing a rename changes.
bool IsTreeFolderKind(std::int32_t kind);

// Copy: the selected node is a class, an enumeration or a view. A read-only
// library may be copied from, as the copy goes elsewhere.
bool CanCopyTreeNode(std::optional<std::int32_t> selectedKind);
// Cut: the selected node is an item that can move, in a library that is not
// read-only.
bool CanCutTreeNode(std::optional<std::int32_t> selectedKind, bool libraryReadOnly);
// A node of the payload's kind may land on a node of the target's kind: the
// same kind, a library node, or the folder of the payload's kind.
bool TreeNodeAccepts(std::int32_t targetKind, std::int32_t payloadKind);
// Paste: a node is marked, one is selected in a library that is not
// read-only, and the selected node accepts the marked one.
bool CanPasteTreeNode(std::optional<std::int32_t> markedKind, std::optional<std::int32_t> selectedKind,
                      bool selectedLibraryReadOnly);

// The effects a drag of a node may carry.
enum class TreeDragEffects : std::uint8_t { None, MoveOnly, CopyOnly, CopyOrMove };
// Associations and units only move, and only out of a library that is not
// read-only; classes, enumerations and views are copied out of a read-only
// library and copied or moved out of any other; nothing else is dragged.
TreeDragEffects TreeDragEffectsFor(std::int32_t kind, bool libraryReadOnly);

// What a drop or a paste of a node does in the target library.
enum class TreeDropAction : std::uint8_t { Nothing, Duplicate, Move };
// A copy is meant unless the effect is a move or the node was cut. A copy of a
// class, an enumeration or a view duplicates it; units are never copied, and
// an association always moves.
TreeDropAction TreeDropActionFor(std::int32_t kind, bool moveEffect, bool cutMark);

// Sibling nodes stand in this order of their texts, as the widget holds them
// (UTF-16): A-Z folded, every other code unit by its value.
bool TreeTextLess(std::u16string_view a, std::u16string_view b);
