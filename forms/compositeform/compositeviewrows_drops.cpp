/*
 * Checks whether dragged or pasted rows may land in the shown view and turns them into new
 * attributes. Handles in the payload are resolved again on each call, so an item that has gone
 * since the drag began ends the drop without a change. Class attribute rows end at the host's drop
 * menu, while composite view and class view attributes go through DropAttribute. From there a
 * nameless attribute and its row are created first, then filled from the dropped one, and the row
 * is selected last.
 */
#include "forms/compositeform/compositeviewrows.h"

#include "classstore/csbase.h"
#include "classstore/csclass.h"
#include "classstore/csclassattribute.h"
#include "classstore/editresult.h"
#include "classstore/vxclassstore.h"
#include "forms/treeitem.h"
#include "globalinclude/textref.h"
#include "platform/nocase.h"
#include "viewsunits/csclassview.h"
#include "viewsunits/csclassviewattribute.h"
#include "viewsunits/csclassviewbinding.h"
#include "viewsunits/cscompositeview.h"
#include "viewsunits/cscompositeviewattribute.h"

#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace {

// Gives null unless the handle's kind, the payload's kind and the type of the resolved item all
// agree. The callers depend on this, because they pick their static_cast from row.kind alone.
CCSBase* ResolveCompositeDropped(const CVXClassStore& store, const FormRowTransfer& row)
{
    if (row.item.kind != row.kind) return nullptr;
    CCSBase* item = store.Resolve(row.item).item;
    return item != nullptr && item->GetType() == row.kind ? item : nullptr;
}

// The class view attributes each binding of the view maps to the attribute name.
using CompositeMappedSources = std::vector<std::pair<CCSClassViewBinding*, std::vector<std::wstring>>>;

// Bindings that map nothing to the name are left out. The source names are held as strings of
// their own, so the list stays usable while attributes are renamed and mappings rewritten.
CompositeMappedSources CompositeSourcesMappedTo(const CCSCompositeView& view, const wchar_t* name)
{
    std::vector<CCSClassViewBinding*> bindings;
    view.GetBindings(bindings);
    CompositeMappedSources mapped;
    for (CCSClassViewBinding* binding : bindings) {
        std::vector<std::wstring> sources;
        binding->GetAttributesMappedTo(name, sources);
        if (!sources.empty()) mapped.emplace_back(binding, std::move(sources));
    }
    return mapped;
}

// A move inside one view hands the name from the dragged attribute to the new
// one; the mappings to that name must end on the new attribute, not follow
// the dragged one to the empty name and die with it.
void HandOverCompositeName(CCSCompositeViewAttribute& from, CCSCompositeViewAttribute& to)
{
    const std::wstring name(TextRef(from.GetName()).view());
    // Has to run before the renames: once the dragged attribute is nameless, its mappings have
    // followed it and a search for the old name would miss them.
    const CompositeMappedSources mapped = CompositeSourcesMappedTo(*from.GetCompositeView(), name.c_str());
    // The dragged attribute gives the name up before the new one takes it, so the two never hold
    // it together. Moving "Diameter" leaves the dragged attribute with an empty name, names the
    // new one "Diameter", and then maps each collected source to "Diameter" again.
    AllowRefusal(from.SetName(L""));
    AllowRefusal(to.SetName(name.c_str()));
    for (const auto& [binding, sources] : mapped) {
        for (const std::wstring& source : sources) AllowRefusal(binding->SetMapping(source.c_str(), name.c_str()));
    }
}

std::wstring CompositeCopyName(const CCSCompositeView& view, const wchar_t* name)
{
    const std::wstring plain(TextRef(name).view());
    // "Length" stays "Length" in a view that has no such attribute and becomes "Copy Of Length" in
    // one that does.
    return view.FindAttribute(name) != nullptr ? L"Copy Of " + plain : plain;
}

} // namespace

std::optional<ClassRowDrop> CompositeViewRows::ResolveClassRow(const TransferPayload& payload) const
{
    const auto* row = std::get_if<FormRowTransfer>(&payload);
    if (row == nullptr || row->kind != ItemAttribute) return std::nullopt;
    const CCSBase* dragged = ResolveCompositeDropped(store_, *row);
    CCSBase* sourceClass = store_.Resolve(row->sourceClass).item;
    if (dragged == nullptr || sourceClass == nullptr || sourceClass->GetType() != ItemClass) return std::nullopt;
    ClassRowDrop drop;
    drop.sourceClass = static_cast<CCSClass*>(sourceClass);
    // Every row of the chain must still be there: a route through a row that
    // went would name an attribute that is gone.
    for (const ItemHandle& step : row->rowChain) {
        CCSBase* attribute = store_.Resolve(step).item;
        if (attribute == nullptr || attribute->GetType() != ItemAttribute) return std::nullopt;
        drop.chain.push_back(static_cast<CCSClassAttribute*>(attribute));
    }
    // The chain must end on the dragged row: for Outlet shown under Pump it is Pump, Outlet, and
    // the payload's item must be Outlet. An empty chain is refused here too, since its Dragged()
    // is null and the resolved item is not.
    if (drop.Dragged() != dragged) return std::nullopt;
    return drop;
}

bool CompositeViewRows::AcceptsClassRow(const ClassRowDrop& drop) const
{
    const CCSCompositeView* view = View();
    const COMCompositeView* primary = view != nullptr ? view->GetPrimaryDefinition() : nullptr;
    if (primary == nullptr || drop.sourceClass == nullptr || drop.Dragged() == nullptr) return false;
    const wchar_t* viewClass = primary->ClassName.c_str();
    // The test runs from the dropped class upwards. If Pump derives from Equipment, a view on
    // Equipment takes rows from a form showing Pump, but a view on Pump takes none from a form
    // showing Equipment.
    return vx::EqualNoCase(TextRef(drop.sourceClass->GetName()).view(), TextRef(viewClass).view()) ||
           drop.sourceClass->IsSubClassOf(viewClass, 0);
}

bool CompositeViewRows::MayDropRows(const CTreeItem* target, const TransferPayload& payload)
{
    const auto* row = std::get_if<FormRowTransfer>(&payload);
    // A drag needs a row under it. Only a paste can arrive without one, and it does not pass
    // through here.
    if (target == nullptr || row == nullptr) return false;
    if (row->kind == ItemAttribute) {
        const std::optional<ClassRowDrop> drop = ResolveClassRow(payload);
        return drop.has_value() && AcceptsClassRow(*drop);
    }
    if (row->kind != ItemCompositeViewAttribute && row->kind != ItemClassViewAttribute) return false;
    const CCSCompositeViewAttribute* anchor = AttributeOf(*target);
    const CCSCompositeView* view = View();
    // Asks about the place before the target. InsertNextTo tries the place after it first and then
    // this one, so a yes here leaves it at least the fallback.
    return ResolveCompositeDropped(store_, *row) != nullptr && anchor != nullptr && view != nullptr &&
           view->CanEditAttribute(anchor, false);
}

void CompositeViewRows::DropRows(CTreeItem* target, const TransferPayload& payload, RowTransferEffect effect)
{
    const auto* row = std::get_if<FormRowTransfer>(&payload);
    if (target == nullptr || row == nullptr) return;
    if (row->kind != ItemAttribute) {
        DropAttribute(target, payload, effect);
        return;
    }
    const std::optional<ClassRowDrop> drop = ResolveClassRow(payload);
    if (drop.has_value() && AcceptsClassRow(*drop)) host_.ShowClassRowDropMenu(*target, *drop);
}

void CompositeViewRows::PasteRows(CTreeItem* current, const TransferPayload& payload, RowTransferEffect effect)
{
    // A class attribute payload matches neither kind that DropAttribute handles, so pasting one
    // changes nothing. A null current row is passed on and means an insertion without an anchor.
    DropAttribute(current, payload, effect);
}

void CompositeViewRows::DropAttribute(CTreeItem* target, const TransferPayload& payload, RowTransferEffect effect)
{
    const auto* row = std::get_if<FormRowTransfer>(&payload);
    // No target is fine, but a target whose attribute has gone stops the drop, as its place among
    // the attributes is no longer known.
    if (row == nullptr || (target != nullptr && AttributeOf(*target) == nullptr)) return;
    CCSBase* dropped = ResolveCompositeDropped(store_, *row);
    if (dropped == nullptr) return;
    if (row->kind == ItemCompositeViewAttribute) {
        DropCompositeAttribute(target, *static_cast<CCSCompositeViewAttribute*>(dropped), effect);
    } else if (row->kind == ItemClassViewAttribute) {
        DropClassViewAttribute(target, *static_cast<CCSClassViewAttribute*>(dropped));
    }
}

void CompositeViewRows::DropCompositeAttribute(CTreeItem* target, CCSCompositeViewAttribute& dropped,
                                               RowTransferEffect effect)
{
    // Dropping an attribute on its own row does nothing, even when a copy was asked for.
    if (target != nullptr && AttributeOf(*target) == &dropped) return;
    CCSCompositeView* source = dropped.GetCompositeView();
    // An attribute its view may not delete stays where it is: the drop copies it.
    const bool move = effect == RowTransferEffect::Move && source != nullptr && source->CanDeleteAttribute(&dropped);
    // The new attribute is made before the dragged one is touched, so a refused insertion leaves
    // the source view as it was.
    CTreeItem* row = InsertNextTo(target);
    if (row == nullptr) return;
    CCSCompositeViewAttribute& created = *AttributeOf(*row);
    CCSCompositeView& view = *created.GetCompositeView();
    // An attribute from another view keeps its name unless this view already uses it. A move
    // inside the view hands the name over together with its mappings. A copy inside the view gets
    // the prefix without a lookup, because the original still holds the name.
    if (source != &view) {
        AllowRefusal(created.SetName(CompositeCopyName(view, dropped.GetName()).c_str()));
    } else if (move) {
        HandOverCompositeName(dropped, created);
    } else {
        AllowRefusal(created.SetName((L"Copy Of " + std::wstring(TextRef(dropped.GetName()).view())).c_str()));
    }
    // Reads from the dragged attribute, so it must come before the deletion below.
    dropped.CopyTo(created);
    if (move) {
        // The forms are told while the attribute still exists; after DeleteAttribute the reference
        // must not be used. The source pointer needs no test here, because move is true only when
        // it is set.
        host_.AnnounceRemoved(dropped);
        source->DeleteAttribute(&dropped);
    }
    host_.SelectRow(*row);
    // The new attribute can still be nameless here, for example when its name was refused; editing
    // then starts at once.
    if (TextRef(created.GetName()).view().empty()) host_.EditCurrentCell();
}

// The drop copies whatever effect was asked for: the class view attribute stays in its view and at
// most gains a mapping to the new attribute.
void CompositeViewRows::DropClassViewAttribute(CTreeItem* target, CCSClassViewAttribute& dropped)
{
    CTreeItem* row = InsertNextTo(target);
    if (row == nullptr) return;
    CCSCompositeViewAttribute& created = *AttributeOf(*row);
    CCSCompositeView& view = *created.GetCompositeView();
    AllowRefusal(created.SetName(CompositeCopyName(view, dropped.GetName()).c_str()));
    AllowRefusal(created.SetDescription(dropped.GetDescription()));
    const AttributeType type = dropped.GetDataType();
    // For an Object attribute neither the type nor a class name is carried over, so the new
    // attribute keeps the type it was created with.
    if (type != AttributeTypeObject) {
        AllowRefusal(created.SetDataType(type));
        if (type == AttributeTypeEnumeration) AllowRefusal(created.SetEnumName(dropped.GetEnumName()));
    }
    if (const wchar_t* quantityType = dropped.GetQuantityType()) {
        AllowRefusal(created.SetQuantityTypeName(quantityType));
    }
    AllowRefusal(created.SetMultiplicity(dropped.GetMultiplicity()));
    const CCSClassView* classView = dropped.GetClassView();
    // Only a class view bound to this composite view gets a mapping; otherwise the drop is a plain
    // copy. The target name is read back from the new attribute, so a dropped "Length" that became
    // "Copy Of Length" is mapped to the latter.
    if (CCSClassViewBinding* binding = classView != nullptr ? classView->FindBinding(view) : nullptr) {
        AllowRefusal(binding->SetMapping(dropped.GetName(), created.GetName()));
        host_.AnnounceChanged(dropped);
    }
    host_.SelectRow(*row);
}

CTreeItem* CompositeViewRows::InsertNextTo(const CTreeItem* target)
{
    CTreeItem* row = InsertAttribute(target, true);
    return row != nullptr ? row : InsertAttribute(target, false);
}

CCSCompositeViewAttribute* CompositeViewRows::CreateAttribute(const CTreeItem* anchor, bool after)
{
    CCSCompositeView* view = View();
    const CCSCompositeViewAttribute* position = anchor != nullptr ? AttributeOf(*anchor) : nullptr;
    // An anchor that has lost its attribute must be refused here. Passing its null position on
    // would look like a request without an anchor and put the attribute at the top.
    if (view == nullptr || (anchor != nullptr && position == nullptr)) return nullptr;
    if (!view->CanEditAttribute(position, after)) return nullptr;
    return view->CreateAttribute(position, after, L"");
}

CTreeItem* CompositeViewRows::InsertAttribute(const CTreeItem* anchor, bool after)
{
    CCSCompositeViewAttribute* created = CreateAttribute(anchor, after);
    return created != nullptr ? host_.InsertAttributeRow(*created) : nullptr;
}
