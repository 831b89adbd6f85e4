/*
 * Reads and writes the values of an attribute that several definitions make up together. The
 * getters shown take the last non-empty text, or let the data type follow the quantity type, so an
 * extension can override the primary. The setters first obtain one definition to write to, return
 * Refused without one, and mark it modified only after a real change.
 */
#include "viewsunits/csclassviewattribute.h"

#include "classstore/ownerstore.h"
#include "viewsunits/csclassview.h"

const wchar_t* CCSClassViewAttribute::GetName() const
{
    const wchar_t* name = LastNonEmptyText(GetDefinitions(), &OMBase::Name);
    return name != nullptr ? name : CCSItemT::GetName();
}

CCSClassViewAttribute::CCSClassViewAttribute(CCSClassView* view) : CCSItemT(OwnerStore(view)), view_(view) {}

CVXClassStore* CCSClassViewAttribute::GetClassStore() const { return OwnerStore(view_); }

const wchar_t* CCSClassViewAttribute::GetMultiplicity() const
{
    const wchar_t* multiplicity = LastNonEmptyText(GetDefinitions(), &COMClassViewAttribute::Multiplicity);
    return multiplicity != nullptr ? multiplicity : L"1";
}

AttributeType CCSClassViewAttribute::GetDataType() const
{
    const auto& definitions = GetDefinitions();
    // The search stops at the last definition naming a quantity type, even if its Type is not set.
    // With a Boolean primary, a first extension holding a quantity type and Real, and a second
    // holding a quantity type but no Type, the result is the primary's Boolean.
    for (auto it = definitions.rbegin(); it != definitions.rend(); ++it) {
        if ((*it)->QuantityType.IsEmpty()) continue;
        if ((*it)->Type != AttributeTypeNotSet) return (*it)->Type;
        break;
    }
    const COMClassViewAttribute* primary = GetPrimaryDefinition();
    return primary != nullptr ? primary->Type : AttributeTypeNotSet;
}

EditResult CCSClassViewAttribute::SetDataType(AttributeType type)
{
    COMClassViewAttribute* definition = GetEditableDefinition(true, nullptr, false);
    if (definition == nullptr) return EditResult::Refused;
    // Leaves before the clearing below, so setting the present type again keeps the names stored
    // beside it.
    if (definition->Type == type) return EditResult::Unchanged;
    definition->Type = type;
    if (type != AttributeTypeObject && !definition->ClassViewName.IsEmpty()) definition->ClassViewName = OwnedString();
    if (type != AttributeTypeEnumeration && !definition->EnumName.IsEmpty()) definition->EnumName = OwnedString();
    if (type != AttributeTypeReal && !definition->QuantityType.IsEmpty()) {
        definition->QuantityType = OwnedString();
        definition->Units = OwnedString();
    }
    definition->SetModified(true);
    return EditResult::Written;
}

EditResult CCSClassViewAttribute::SetCategoryName(const wchar_t* text)
{
    COMClassViewAttribute* definition =
        TargetOfEdit(LastDefinitionWithText(GetDefinitions(), &OMBase::CategoryName), IsEmptyText(text), L"category");
    if (definition == nullptr) return EditResult::Refused;
    // A change of case alone counts as Unchanged and is not stored.
    if (StringEqualNoCase(text, definition->CategoryName.c_str())) return EditResult::Unchanged;
    definition->CategoryName.Assign(text);
    definition->SetModified(true);
    return EditResult::Written;
}

COMClassViewAttribute* CCSClassViewAttribute::CreateExtension(const COMClassViewAttribute& primary,
                                                              COMVXClassLibrary& target)
{
    COMClassView* parent = view_ != nullptr ? view_->GetEditableDefinition(true, &target, false) : nullptr;
    if (parent == nullptr) return nullptr;
    COMClassViewAttribute& extension = parent->AddAttribute();
    extension.Name = primary.Name;
    // The primary's GUID ties the extension to it; the name is copied as well.
    extension.ReferenceGUID = primary.PrimaryGUID;
    parent->SetModified(true);
    return &extension;
}
