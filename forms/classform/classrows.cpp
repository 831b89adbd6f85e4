/*
 * Resolves what the rows of a class list stand for and inserts new attributes into the shown
 * class. The lookups build on one another, from a row's handle to its live attribute, to the owner
 * class, to whether that is the shown class. Because nothing but handles is kept, a deleted
 * attribute or class turns up as null, and each step passes that null on. Insertion uses the same
 * chain to pick its neighbour, and the host then adds the row.
 */
#include "forms/classform/classrows.h"

#include "classstore/csassociation.h"
#include "classstore/csclass.h"
#include "classstore/vxclassstore.h"
#include "forms/treeitem.h"
#include "shell/threadrefusal.h"

ClassRows::ClassRows(CVXClassStore& store, IUiDialogs& dialogs, IClassRowsHost& host)
    : store_(store), dialogs_(dialogs), host_(host)
{
}

CCSClass* ClassRows::ShownClass() const
{
    CCSBase* item = store_.Resolve(shown_).item;
    // The type is checked before the cast, so a handle to any other kind of item counts as no
    // shown class.
    return item != nullptr && item->GetType() == ItemClass ? static_cast<CCSClass*>(item) : nullptr;
}

ItemHandle ClassRows::AttributeHandle(const CTreeItem* row) const
{
    if (row == nullptr) return {};
    const auto* handle = std::get_if<ItemHandle>(&row->data);
    return handle != nullptr && handle->kind == ItemAttribute ? *handle : ItemHandle{};
}

CCSClassAttribute* ClassRows::ResolveAttribute(const ItemHandle& handle) const
{
    if (handle.kind != ItemAttribute) return nullptr;
    return static_cast<CCSClassAttribute*>(store_.Resolve(handle).item);
}

CCSClassAttribute* ClassRows::Attribute(const CTreeItem* row) const { return ResolveAttribute(AttributeHandle(row)); }

CCSClass* ClassRows::OwnerClassOf(const CCSClassAttribute& attribute)
{
    // For a role attribute the owner is asked of the association, by role index, rather than of
    // the attribute.
    if (attribute.IsRoleAttribute()) return attribute.GetAssociation()->GetRoleOwnerClass(attribute.GetRoleIndex());
    return attribute.GetOwnerClass();
}

CCSClass* ClassRows::OwnerClass(const CTreeItem* row) const
{
    const CCSClassAttribute* attribute = Attribute(row);
    return attribute != nullptr ? OwnerClassOf(*attribute) : nullptr;
}

bool ClassRows::IsOwnRow(const CTreeItem* row) const
{
    const CCSClass* owner = OwnerClass(row);
    // The null test keeps a row without an owner from matching when there is no shown class
    // either.
    return owner != nullptr && owner == ShownClass();
}

bool ClassRows::IsRoleRow(const CTreeItem* row) const
{
    const CCSClassAttribute* attribute = Attribute(row);
    return attribute != nullptr && attribute->IsRoleAttribute();
}

CCSClass* ClassRows::TypeClassOf(const CCSClassAttribute& attribute)
{
    // Only role and object-typed attributes lead to a class; for every other type the attribute is
    // not even asked.
    if (!attribute.IsRoleAttribute() && attribute.GetDataType() != AttributeTypeObject) return nullptr;
    return attribute.GetTypeClass();
}

std::size_t ClassRows::PositionInShownClass(const CCSClassAttribute& attribute) const
{
    const CCSClass* shown = ShownClass();
    // Zero is also the position of the first attribute, so callers cannot tell a missing class
    // from a first place.
    if (shown == nullptr) return 0;
    std::size_t index = 0;
    (void)shown->FindAttributeIndex(&attribute, index);
    return index;
}

// A placeholder counts as not live as well, since its handle names a class and not an attribute.
bool ClassRows::IsLive(const CTreeItem& row) { return Attribute(&row) != nullptr; }

void ClassRows::ShowRefusal() const
{
    ShowThreadRefusal(nullptr);
}

CCSClassAttribute* ClassRows::InsertAttribute(const CTreeItem* target, bool after)
{
    CCSClass* shown = ShownClass();
    if (shown == nullptr) return nullptr;
    // An inherited row, a placeholder and a null target all come down to no neighbour; the class
    // then chooses the place from the after flag alone.
    const CCSClassAttribute* neighbour = IsOwnRow(target) ? Attribute(target) : nullptr;
    // A place the class rules out beforehand returns null without a message. The refusal is shown
    // only when the insertion itself fails.
    if (!shown->CanInsertAttribute(neighbour, after)) return nullptr;
    CCSClassAttribute* made = shown->InsertAttribute(neighbour, after, nullptr);
    if (made == nullptr) ShowRefusal();
    return made;
}

CTreeItem* ClassRows::InsertAttributeRow(const CTreeItem* target, bool after)
{
    CCSClassAttribute* made = InsertAttribute(target, after);
    // The row comes second because its position is read from the class, which must already hold
    // the attribute.
    return made != nullptr ? host_.AddAttributeRow(target, *made) : nullptr;
}
