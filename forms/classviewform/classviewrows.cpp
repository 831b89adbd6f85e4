/*
 * Connects the rows of the class view tree with the attributes in the class store and derives
 * their cell texts, images and insertion places. A row holds a handle, not a pointer, and
 * AttributeOf resolves it anew at each use, so the methods that start from a row must cope with
 * null. The host supplies the store, the shown view and the link class. Inserting runs from
 * InsertionView through MayInsertAttribute to AddAttribute.
 */
#include "forms/classviewform/classviewrows.h"

#include "classstore/vxclassstore.h"
#include "forms/classviewform/classviewlinkclass.h"
#include "forms/treeitem.h"
#include "globalinclude/textref.h"
#include "objectmodel/omtypes.h"
#include "platform/nocase.h"
#include "viewsunits/csclassview.h"
#include "viewsunits/csclassviewattribute.h"
#include "viewsunits/csclassviewbinding.h"

#include <string_view>
#include <variant>

namespace {

// Cell texts lose their trailing line ends and blanks.
std::wstring ClassViewCellTextCut(const wchar_t* text)
{
    // Only the end is cut: "Weight \r\n" becomes "Weight", while leading blanks and line ends
    // inside the text stay.
    std::wstring cut(TextRef(text).view());
    while (!cut.empty() && (cut.back() == L'\r' || cut.back() == L'\n' || cut.back() == L' ')) cut.pop_back();
    return cut;
}

std::wstring ClassViewTypeText(const CCSClassViewAttribute& attribute)
{
    switch (const AttributeType type = attribute.GetDataType()) {
    case AttributeTypeEnumeration: return std::wstring(TextRef(attribute.GetEnumName()).view());
    case AttributeTypeObject:
        // A node's view is hidden, so the cell shows a fixed word in place of the view's name.
        if (ClassViewRows::IsNode(attribute)) return L"Node";
        return std::wstring(TextRef(attribute.GetClassViewName()).view());
    default: return std::wstring(TextRef(GetAttributeTypeName(type)).view());
    }
}

} // namespace

TreeItemData ClassViewRows::DataOf(const CCSClassViewAttribute& attribute) const
{
    const CVXClassStore* store = host_.Store();
    // Without a store there is no handle to give, and the row gets default data.
    if (store == nullptr) return {};
    return store->HandleOf(attribute);
}

CCSClassViewAttribute* ClassViewRows::AttributeOf(const CTreeItem& row) const
{
    const ItemHandle* handle = std::get_if<ItemHandle>(&row.data);
    const CVXClassStore* store = host_.Store();
    // The kind must be checked before the cast below, which does no check of its own and would
    // take another kind of item for an attribute.
    if (handle == nullptr || store == nullptr || handle->kind != ItemClassViewAttribute) return nullptr;
    return static_cast<CCSClassViewAttribute*>(store->Resolve(*handle).item);
}

// This is the view that directly holds the attribute, which for a row below a node or reference is
// not the view the form shows.
CCSClassView* ClassViewRows::OwnerViewOf(const CTreeItem& row) const
{
    const CCSClassViewAttribute* attribute = AttributeOf(row);
    return attribute != nullptr ? attribute->GetClassView() : nullptr;
}

CCSClassView* ClassViewRows::ExpandableView(const CCSClassViewAttribute& attribute)
{
    // Null covers both an attribute of another type and an object attribute whose view is not
    // found.
    if (attribute.GetDataType() != AttributeTypeObject) return nullptr;
    return attribute.GetReferencedClassView();
}

bool ClassViewRows::IsNode(const CCSClassViewAttribute& attribute)
{
    const CCSClassView* view = ExpandableView(attribute);
    // The parent view tells the two object cases apart: a node's view has one, a public view that
    // is merely referred to has none.
    return view != nullptr && view->HasParentView();
}

std::wstring ClassViewRows::CellText(const CTreeItem& row, int columnId)
{
    // A row without an attribute has empty cells, as has a column id not listed below.
    const CCSClassViewAttribute* attribute = AttributeOf(row);
    if (attribute == nullptr) return {};
    switch (columnId) {
    case kCvName: return ClassViewCellTextCut(attribute->GetName());
    case kCvDisplayName: return ClassViewCellTextCut(attribute->GetDisplayName());
    case kCvDescription: return ClassViewCellTextCut(attribute->GetDescription());
    case kCvCategory: return ClassViewCellTextCut(attribute->GetCategoryName());
    case kCvType: return ClassViewCellTextCut(ClassViewTypeText(*attribute).c_str());
    case kCvMultiplicity: return ClassViewCellTextCut(attribute->GetMultiplicity());
    case kCvQuantityType: return ClassViewCellTextCut(attribute->GetQuantityType());
    case kCvUnits: return ClassViewCellTextCut(attribute->GetUnits());
    case kCvHelpText: return ClassViewCellTextCut(attribute->GetHelpText());
    case kCvLink: return ClassViewCellTextCut(LinkText(*attribute).c_str());
    default: return {};
    }
}

std::wstring ClassViewRows::LinkText(const CCSClassViewAttribute& attribute) const
{
    // The link class comes from the host, so one class serves all rows, also those whose
    // attributes belong to other views.
    return LinkTextFor(attribute, host_.LinkClassName());
}

ClassViewImage ClassViewRows::NameImage(const CCSClassViewAttribute& attribute) const
{
    if (attribute.GetDataType() != AttributeTypeObject) return kCvImageAttribute;
    // An object attribute whose view cannot be found is no node and so gets the reference image.
    return IsNode(attribute) ? kCvImageNode : kCvImageReference;
}

ClassViewImage ClassViewRows::MultiplicityImage(const CCSClassViewAttribute& attribute) const
{
    // Both "n" and "N" mean many; any other text, an empty one included, gets the image for one.
    return vx::EqualNoCase(TextRef(attribute.GetMultiplicity()).view(), L"n") ? kCvImageMany : kCvImageOne;
}

bool ClassViewRows::InShownEditableView(const CCSClassViewAttribute& attribute) const
{
    const CCSClassView* shown = host_.ShownView();
    // The attribute may lie in a nested view as long as its top view is the shown one; whether
    // editing is allowed is asked of the shown view.
    return shown != nullptr && attribute.GetTopClassView() == shown && shown->IsEditable();
}

CCSClassView* ClassViewRows::InsertionView(const CTreeItem* row) const
{
    // No row means inserting into the shown view itself, as in an empty list; a row without an
    // attribute gives null, which refuses the insertion.
    if (row == nullptr) return host_.ShownView();
    return OwnerViewOf(*row);
}

bool ClassViewRows::MayInsertAttribute(const CTreeItem* row, bool after) const
{
    CCSClassView* view = InsertionView(row);
    // A row reached through a reference to a public view has a different top parent, so nothing
    // can be inserted there from this form.
    if (view == nullptr || view->GetTopParentView() != host_.ShownView()) return false;
    return view->CanInsertAttribute(row != nullptr ? AttributeOf(*row) : nullptr, after);
}

CCSClassViewAttribute* ClassViewRows::AddAttribute(const CTreeItem* row, bool after) const
{
    // The rule is asked again here, so callers need not ask first; null means that it refused or
    // that the view did not add the attribute.
    if (!MayInsertAttribute(row, after)) return nullptr;
    CCSClassView* view = InsertionView(row);
    return view->AddAttribute(row != nullptr ? AttributeOf(*row) : nullptr, after, nullptr);
}
