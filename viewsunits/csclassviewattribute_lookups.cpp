/*
 * Answers questions about a class view attribute from its merged definitions, without changing
 * them. The class view name and the enumeration name come from the primary definition alone, while
 * quantity type, units and help text are taken from the last definition that has a value, so an
 * extension can override them. The location starts from that of the owning view.
 */
#include "classstore/definitionlibrary.h"
#include "classstore/vxclassstore.h"
#include "viewsunits/csclassview.h"
#include "viewsunits/csclassviewattribute.h"

CCSClassView* CCSClassViewAttribute::GetReferencedClassView() const
{
    const COMClassViewAttribute* primary = GetPrimaryDefinition();
    const CVXClassStore* store = GetClassStore();
    // An attribute with an empty ClassViewName refers to no class view, so the store is not
    // searched.
    if (primary == nullptr || store == nullptr || primary->ClassViewName.IsEmpty()) return nullptr;
    return store->FindItem<CCSClassView>(primary->ClassViewName.c_str());
}

CCSClassView* CCSClassViewAttribute::GetTopClassView() const
{
    return view_ != nullptr ? view_->GetTopParentView() : nullptr;
}

COMClassViewAttribute* CCSClassViewAttribute::FindDefinitionInLibrary(const COMVXClassLibrary* library) const
{
    return FirstDefinitionIn(GetDefinitions(), library);
}

void CCSClassViewAttribute::GetLocation(CLocationObject& out, std::int32_t index) const
{
    out = CLocationObject();
    if (view_ != nullptr) view_->GetLocation(out);
    const std::wstring_view name = TextRef(GetName()).view();
    // A view location that already names an attribute is extended: subName "A" and the attribute
    // "B" give "A.B". Otherwise this attribute is the first step of the path.
    if (out.kind == ItemClassViewAttribute) {
        out.subName += L'.';
        out.subName += name;
    } else {
        out.kind = ItemClassViewAttribute;
        out.subName = name;
    }
    out.index = index;
}

const wchar_t* CCSClassViewAttribute::GetQuantityType() const
{
    return LastNonEmptyText(GetDefinitions(), &COMClassViewAttribute::QuantityType);
}

const wchar_t* CCSClassViewAttribute::GetUnits() const
{
    return LastNonEmptyText(GetDefinitions(), &COMClassViewAttribute::Units);
}

const wchar_t* CCSClassViewAttribute::GetHelpText() const
{
    return LastNonEmptyText(GetDefinitions(), &COMClassViewAttribute::HelpText);
}

const wchar_t* CCSClassViewAttribute::GetClassViewName() const
{
    const COMClassViewAttribute* primary = GetPrimaryDefinition();
    return primary != nullptr ? primary->ClassViewName.c_str() : nullptr;
}

const wchar_t* CCSClassViewAttribute::GetEnumName() const
{
    const COMClassViewAttribute* primary = GetPrimaryDefinition();
    return primary != nullptr ? primary->EnumName.c_str() : nullptr;
}
