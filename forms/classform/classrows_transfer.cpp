#include "forms/classform/classrows.h"

#include "classstore/csclass.h"
#include "classstore/vxclassstore.h"
#include "forms/treeitem.h"
#include "viewsunits/cscompositeviewattribute.h"

#include <algorithm>

namespace {

constexpr wchar_t kClassCopyOfPrefix[] = L"Copy Of ";

const FormRowTransfer* ClassPayloadRow(const TransferPayload& payload)
{
    return std::get_if<FormRowTransfer>(&payload);
}

} // namespace

bool ClassRows::MayMoveRows(const CTreeItem* current, int currentColumnId)
{
    return IsMovableCell(current, currentColumnId);
}

bool ClassRows::IsMovableCell(const CTreeItem* current, int currentColumnId) const
{
    if (currentColumnId == CCSClassAttribute::ColumnName) return false;
    const CCSClassAttribute* attribute = Attribute(current);
    const CCSClass* shown = ShownClass();
    return attribute != nullptr && OwnerClassOf(*attribute) == shown && shown->IsEditable() &&
           attribute->AreAllDefinitionsWritable();
}

bool ClassRows::CanCutCell(const CTreeItem* row, int columnId) const
{
    return row != nullptr && IsMovableCell(row, columnId) &&
           IsCellEditable(*row, columnId);
}

bool ClassRows::CanPasteText(const CTreeItem* row, int columnId) const
{
    return row != nullptr && IsCellEditable(*row, columnId);
}

bool ClassRows::CanPasteRows() const
{
    const CCSClass* shown = ShownClass();
    return shown != nullptr && shown->IsEditable();
}

std::optional<TransferPayload> ClassRows::WriteRows(const CTreeItem* current)
{
    if (Attribute(current) == nullptr) return std::nullopt;
    std::vector<ItemHandle> chain;
    for (const CTreeItem* row = current; row != nullptr; row = row->parent) chain.push_back(AttributeHandle(row));
    std::reverse(chain.begin(), chain.end());
    return FormRowTransfer(ItemAttribute, AttributeHandle(current), host_.ListId(), shown_, std::move(chain));
}

CCSCompositeViewAttribute* ClassRows::ResolveViewAttribute(const ItemHandle& handle) const
{
    if (handle.kind != ItemCompositeViewAttribute) return nullptr;
    return static_cast<CCSCompositeViewAttribute*>(store_.Resolve(handle).item);
}

// A class attribute that is not a role's, or a composite view attribute, both
// still alive, where the target row's class would take a new attribute
// before the target's.
bool ClassRows::MayDropRows(const CTreeItem* target, const TransferPayload& payload)
{
    const FormRowTransfer* row = ClassPayloadRow(payload);
    if (target == nullptr || row == nullptr) return false;
    if (row->kind == ItemAttribute) {
        const CCSClassAttribute* source = ResolveAttribute(row->item);
        if (source == nullptr || source->IsRoleAttribute()) return false;
    } else if (row->kind != ItemCompositeViewAttribute || ResolveViewAttribute(row->item) == nullptr) {
        return false;
    }
    const CCSClassAttribute* neighbour = Attribute(target);
    const CCSClass* owner = neighbour != nullptr ? OwnerClassOf(*neighbour) : ShownClass();
    if (owner == nullptr) return false;
    return owner->CanInsertAttribute(neighbour, false);
}

void ClassRows::DropRows(CTreeItem* target, const TransferPayload& payload, RowTransferEffect effect)
{
    PasteRows(target, payload, effect);
}

void ClassRows::PasteRows(CTreeItem* current, const TransferPayload& payload, RowTransferEffect effect)
{
    const FormRowTransfer* row = ClassPayloadRow(payload);
    if (row == nullptr) return;
    if (row->kind == ItemAttribute) {
        if (CCSClassAttribute* source = ResolveAttribute(row->item)) PasteClassAttribute(current, *source, effect);
    } else if (row->kind == ItemCompositeViewAttribute) {
        if (CCSCompositeViewAttribute* source = ResolveViewAttribute(row->item)) PasteViewAttribute(current, *source);
    }
}

// After the current row, else before it, without the attribute dialog.
CCSClassAttribute* ClassRows::InsertPasted(CTreeItem* current)
{
    const CCSClass* shown = ShownClass();
    if (shown == nullptr) return nullptr;
    const CCSClassAttribute* neighbour = IsOwnRow(current) ? Attribute(current) : nullptr;
    bool after = true;
    if (!shown->CanInsertAttribute(neighbour, after)) {
        after = false;
        if (!shown->CanInsertAttribute(neighbour, after)) return nullptr;
    }
    CTreeItem* made = InsertAttributeRow(current, after);
    return made != nullptr ? Attribute(made) : nullptr;
}

// A move takes the source's name, cleared on the source first; a copy into
// the same class, or into a class that has the name already, is a "Copy Of".
// A name still taken leaves the new attribute unnamed, its name edited.
void ClassRows::PasteClassAttribute(CTreeItem* current, CCSClassAttribute& source, RowTransferEffect effect)
{
    if (Attribute(current) == &source) return;
    CCSClass* sourceOwner = OwnerClassOf(source);
    const bool move = effect == RowTransferEffect::Move && sourceOwner != nullptr &&
                      sourceOwner->CanDeleteAttribute(&source);
    CCSClassAttribute* made = InsertPasted(current);
    if (made == nullptr) return;
    const std::wstring name = source.GetName() != nullptr ? source.GetName() : L"";
    const bool sameClass = sourceOwner == OwnerClassOf(*made);
    if (sameClass && move) {
        AllowRefusal(source.SetName(L""));
        Rename(*made, name);
    } else if (sameClass || OwnerClassOf(*made)->FindAttribute(name.c_str(), false) != nullptr) {
        Rename(*made, kClassCopyOfPrefix + name);
    } else {
        Rename(*made, name);
    }
    source.CopyPropertiesTo(*made, move);
    const ItemHandle madeHandle = store_.HandleOf(*made);
    host_.ResetRowsShowing(madeHandle);
    if (move) {
        host_.SendAddedRemovedToAll(ItemAttribute, &source);
        sourceOwner->DeleteAttribute(&source);
    }
    FinishPaste(madeHandle);
}

// The view attribute's name, quantity type, description, type with its class
// or enumeration, and multiplicity. The name of an inherited attribute makes
// the new one its override.
void ClassRows::PasteViewAttribute(CTreeItem* current, const CCSCompositeViewAttribute& source)
{
    CCSClassAttribute* made = InsertPasted(current);
    if (made == nullptr) return;
    Rename(*made, source.GetName() != nullptr ? source.GetName() : L"");
    if (const wchar_t* quantityType = source.GetQuantityType(); quantityType != nullptr && *quantityType != L'\0') {
        AllowRefusal(made->SetQuantityType(quantityType));
    }
    AllowRefusal(made->SetDescription(source.GetDescription()));
    const AttributeType type = source.GetDataType();
    AllowRefusal(made->SetDataType(type, made->GetPrimaryDefinition()));
    const COMCompositeViewAttribute* primary = source.GetPrimaryDefinition();
    if (primary != nullptr && type == AttributeTypeObject) AllowRefusal(made->SetClassName(primary->ClassName.c_str()));
    if (primary != nullptr && type == AttributeTypeEnumeration) {
        AllowRefusal(made->SetEnumName(primary->EnumName.c_str()));
    }
    AllowRefusal(made->SetMultiplicity(source.GetMultiplicity()));
    const ItemHandle madeHandle = store_.HandleOf(*made);
    host_.ResetRowsShowing(madeHandle);
    FinishPaste(madeHandle);
}

// The new row current, its name edited when it has none; other forms of the
// class hear that it changed. A row placed below the moved source went with
// the source's rows: the attribute then gets a top-level row.
void ClassRows::FinishPaste(const ItemHandle& madeHandle)
{
    CCSClassAttribute* made = ResolveAttribute(madeHandle);
    if (made == nullptr) return;
    if (CCSClass* shown = ShownClass()) host_.SendItemChanged(ItemClass, shown);
    const std::vector<CTreeItem*> rows = host_.ItemsShowing(madeHandle);
    CTreeItem* row = rows.empty() ? host_.AddAttributeRow(nullptr, *made) : rows.front();
    if (row == nullptr) return;
    const wchar_t* name = made->GetName();
    host_.MakeCurrent(*row, name == nullptr || *name == L'\0');
}
