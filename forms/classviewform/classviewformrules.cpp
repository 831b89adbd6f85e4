/*
 * Works out from a selection which class view commands may run and what they act on. A rule
 * answers null, false or a target of kind None when its command has nothing to work on. Delete
 * Link and Open Class share one lookup of the binding and its mapping, and the target found for
 * Open Class then feeds its menu text and the search for an enumeration.
 */
#include "forms/classviewform/classviewformrules.h"

#include "classstore/vxclassstore.h"
#include "forms/classviewform/classviewlinkclass.h"
#include "globalinclude/stringhelpers.h"
#include "globalinclude/textref.h"
#include "viewsunits/csclassview.h"
#include "viewsunits/csclassviewattribute.h"
#include "viewsunits/csclassviewbinding.h"
#include "viewsunits/csenumeration.h"

namespace {

// The binding of the attribute's view for the class and the composite view
// attribute it maps the attribute to; null when it maps none.
const wchar_t* MappedCompositeAttribute(const CCSClassViewAttribute& attribute, const std::wstring& linkClass,
                                        CCSClassViewBinding*& binding)
{
    // The binding is set on every path, and can be found while the result is null: the class is
    // bound, but this attribute is not mapped. Callers therefore test the result, not the binding.
    binding = linkClass.empty() ? nullptr : attribute.GetClassView()->FindBindingForClass(linkClass.c_str());
    return binding != nullptr ? binding->GetMappedCompositeAttribute(attribute.GetName()) : nullptr;
}

// Without a primary definition the name is empty, and OpenClassText then gives no text even though
// a composite view target was found.
std::wstring CompositeNameOf(const CCSClassViewBinding& binding)
{
    const COMClassViewBinding* primary = binding.GetPrimaryDefinition();
    return primary != nullptr ? std::wstring(primary->CompositeName.view()) : std::wstring();
}

} // namespace

CCSClassView* BelowNodeTarget(const ClassViewSelection& selection, bool attributeOnly)
{
    if (selection.attribute == nullptr || selection.shown == nullptr) return nullptr;
    CCSClassView* referenced = selection.attribute->GetReferencedClassView();
    // A view with a parent view is the hidden view of a node; one without is public and is passed
    // on only when a node is to be inserted.
    if (referenced == nullptr || (attributeOnly && !referenced->HasParentView())) return nullptr;
    if (referenced->GetTopParentView() != selection.shown) return nullptr;
    // Leave to insert is asked of the shown view at the top, not of the referenced view that will
    // receive the attribute.
    return selection.shown->CanInsertAttribute(nullptr, false) ? referenced : nullptr;
}

bool MayDeleteClassViewAttribute(const ClassViewSelection& selection)
{
    const CCSClassViewAttribute* attribute = selection.attribute;
    if (attribute == nullptr || attribute->GetTopClassView() != selection.shown) return false;
    // The top view decides whether the attribute belongs to this form, but the view directly
    // holding it, perhaps a node's, decides on the deletion.
    return attribute->GetClassView()->CanDeleteAttribute(attribute);
}

bool MayMoveClassViewAttribute(const ClassViewSelection& selection, bool up, bool sorted)
{
    const CCSClassViewAttribute* attribute = selection.attribute;
    // With sorted set no move is offered, whatever the view itself would allow.
    if (attribute == nullptr || sorted) return false;
    const CCSClassView* view = attribute->GetClassView();
    return up ? view->CanMoveAttributeUp(attribute) : view->CanMoveAttributeDown(attribute);
}

CCSClassViewBinding* LinkToDelete(const ClassViewSelection& selection)
{
    const CCSClassViewAttribute* attribute = selection.attribute;
    if (attribute == nullptr || selection.shown == nullptr) return nullptr;
    CCSClassViewBinding* binding = nullptr;
    // GetLinkClassName may store a newly chosen link class on the attribute's view, so asking this
    // rule can change what that view keeps.
    if (MappedCompositeAttribute(*attribute, GetLinkClassName(*attribute->GetClassView()), binding) == nullptr) {
        return nullptr;
    }
    if (attribute->GetTopClassView() != selection.shown || !selection.shown->IsEditable()) return nullptr;
    return binding;
}

bool MayOpenAttributeProperties(const ClassViewSelection& selection)
{
    return selection.attribute != nullptr && selection.attribute->GetReferencedClassView() == nullptr;
}

// The cases are tried in order and the first that fits wins. An enumeration attribute on column 4
// gives its enumeration; on another column the same attribute gives the composite view it is
// mapped to, or None without a mapping.
OpenClassTarget FindOpenClassTarget(const ClassViewSelection& selection, const std::wstring& linkClass)
{
    OpenClassTarget target;
    const CCSClassViewAttribute* attribute = selection.attribute;
    if (attribute == nullptr) return target;
    const AttributeType type = attribute->GetDataType();
    if (type == AttributeTypeObject && selection.columnId != kClassViewLinkColumn) {
        CCSClassView* referenced = attribute->GetReferencedClassView();
        // A node's hidden view is not opened by itself; such an attribute falls through to the
        // mapping test below.
        if (referenced != nullptr && !referenced->HasParentView()) {
            target.kind = OpenClassTarget::Kind::ClassView;
            target.name = TextRef(attribute->GetClassViewName()).view();
            target.classView = referenced;
            return target;
        }
    }
    if (selection.columnId == kClassViewTypeColumn && type == AttributeTypeEnumeration) {
        target.kind = OpenClassTarget::Kind::Enumeration;
        target.name = TextRef(attribute->GetEnumName()).view();
        return target;
    }
    CCSClassViewBinding* binding = nullptr;
    if (const wchar_t* mapped = MappedCompositeAttribute(*attribute, linkClass, binding)) {
        target.kind = OpenClassTarget::Kind::CompositeView;
        // A mapping is returned only together with a binding, so the binding cannot be null here.
        target.name = CompositeNameOf(*binding);
        target.compositeView = binding->GetCompositeView();
        target.mappedAttribute = mapped;
    }
    return target;
}

std::wstring OpenClassText(const OpenClassTarget& target)
{
    return target.name.empty() ? std::wstring() : L"Open " + target.name;
}

CCSEnumeration* EnumerationToOpen(const CCSClassView& shown, const OpenClassTarget& target)
{
    if (target.kind != OpenClassTarget::Kind::Enumeration || target.name.empty()) return nullptr;
    // The target carries only the enumeration's name, so the object is looked up here, when it is
    // needed, in the store of the shown view.
    const CVXClassStore* store = shown.GetClassStore();
    return store != nullptr ? store->FindItem<CCSEnumeration>(target.name.c_str()) : nullptr;
}
