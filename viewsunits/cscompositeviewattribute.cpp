/*
 * Reads and writes the merged attribute over its definitions. Multiplicity, quantity type, route
 * and type are read from the editable definition where it sets them and from the primary
 * otherwise, field by field, so the values of one attribute may come from two definitions. The
 * type and quantity type are written to the editable definition, class and enumeration names to
 * the primary, and a written definition is marked as modified.
 */
#include "viewsunits/cscompositeviewattribute.h"

#include "classstore/definitionlibrary.h"
#include "classstore/ownerstore.h"
#include "classstore/vxclassstore.h"
#include "globalinclude/stringhelpers.h"
#include "globalinclude/textref.h"
#include "viewsunits/cscompositeview.h"

#include <string>

// The base gets its store from the argument because view_ is not yet initialised while the base is
// constructed.
CCSCompositeViewAttribute::CCSCompositeViewAttribute(CCSCompositeView* view) : CCSItemT(OwnerStore(view)), view_(view)
{
}

CVXClassStore* CCSCompositeViewAttribute::GetClassStore() const
{
    return OwnerStore(view_);
}

// The result points into a definition, so it holds only as long as that definition and its field
// do. With an empty multiplicity in the editable definition and "n" in the primary, the primary's
// "n" is returned.
const OwnedString* CCSCompositeViewAttribute::PreferEditable(OwnedString COMCompositeViewAttribute::*field) const
{
    const COMCompositeViewAttribute* editable = GetExistingEditableDefinition();
    if (editable != nullptr && !(editable->*field).IsEmpty()) return &(editable->*field);
    const COMCompositeViewAttribute* primary = GetPrimaryDefinition();
    if (primary != nullptr && !(primary->*field).IsEmpty()) return &(primary->*field);
    return nullptr;
}

const wchar_t* CCSCompositeViewAttribute::GetMultiplicity() const
{
    const OwnedString* multiplicity = PreferEditable(&COMCompositeViewAttribute::Multiplicity);
    return multiplicity != nullptr ? multiplicity->c_str() : L"";
}

bool CCSCompositeViewAttribute::IsScalar() const
{
    // A missing multiplicity reads as "" and so counts as scalar; both "n" and "N" make a vector.
    return !StringEqualNoCase(GetMultiplicity(), L"n");
}

const wchar_t* CCSCompositeViewAttribute::GetQuantityType() const
{
    const OwnedString* quantityType = PreferEditable(&COMCompositeViewAttribute::QuantityType);
    return quantityType != nullptr ? quantityType->c_str() : nullptr;
}

const wchar_t* CCSCompositeViewAttribute::GetRoute() const
{
    const COMCompositeViewAttribute* editable = GetExistingEditableDefinition();
    const COMCompositeViewAttribute* source =
        editable != nullptr && !editable->Route.IsEmpty() ? editable : GetPrimaryDefinition();
    return source != nullptr && !source->Route.IsEmpty() ? source->Route.c_str() : nullptr;
}

// The primary is returned even when its own Type is not set, so callers must handle both null and
// AttributeTypeNotSet.
const COMCompositeViewAttribute* CCSCompositeViewAttribute::TypedDefinition() const
{
    const COMCompositeViewAttribute* editable = GetExistingEditableDefinition();
    return editable != nullptr && editable->Type != AttributeTypeNotSet ? editable : GetPrimaryDefinition();
}

AttributeType CCSCompositeViewAttribute::GetDataType() const
{
    const COMCompositeViewAttribute* definition = TypedDefinition();
    return definition != nullptr ? definition->Type : AttributeTypeNotSet;
}

EditResult CCSCompositeViewAttribute::SetDataType(AttributeType type)
{
    COMCompositeViewAttribute* definition = GetEditableDefinition(true, nullptr, false);
    if (definition == nullptr) return EditResult::Refused;
    // The comparison is with the editable definition's own type, not the effective one: an
    // extension without a type gets Real written even when the primary is already Real.
    if (definition->Type == type) return EditResult::Unchanged;
    definition->Type = type;
    if (type != AttributeTypeObject && !definition->ClassName.IsEmpty()) definition->ClassName = OwnedString();
    if (type != AttributeTypeEnumeration && !definition->EnumName.IsEmpty()) definition->EnumName = OwnedString();
    if (type != AttributeTypeReal && !definition->QuantityType.IsEmpty()) definition->QuantityType = OwnedString();
    definition->SetModified(true);
    return EditResult::Written;
}

EditResult CCSCompositeViewAttribute::SetPrimaryTypeName(OwnedString COMCompositeViewAttribute::*field,
                                                         AttributeType type, const wchar_t* text)
{
    COMCompositeViewAttribute* primary = GetPrimaryDefinition();
    if (primary == nullptr) return EditResult::Refused;
    if (StringEqualNoCase(text, (primary->*field).c_str())) return EditResult::Unchanged;
    // The text is copied before SetDataType runs, since that call may clear a name the text points
    // into.
    const OwnedString value(text);
    // An empty text clears the name and leaves the type alone. A refused type change does not stop
    // the name from being written to the primary.
    if (!value.IsEmpty()) AllowRefusal(SetDataType(type));
    primary->*field = value;
    primary->SetModified(true);
    return EditResult::Written;
}

EditResult CCSCompositeViewAttribute::SetClassName(const wchar_t* text)
{
    return SetPrimaryTypeName(&COMCompositeViewAttribute::ClassName, AttributeTypeObject, text);
}

EditResult CCSCompositeViewAttribute::SetEnumName(const wchar_t* text)
{
    return SetPrimaryTypeName(&COMCompositeViewAttribute::EnumName, AttributeTypeEnumeration, text);
}

EditResult CCSCompositeViewAttribute::ClearQuantityType()
{
    // Tested before an editable definition is asked for, so that none is made for a Real
    // attribute, which keeps its quantity type.
    const COMCompositeViewAttribute* typed = TypedDefinition();
    if (typed != nullptr && typed->Type == AttributeTypeReal) return EditResult::Unchanged;
    COMCompositeViewAttribute* definition = GetEditableDefinition(true, nullptr, false);
    if (definition == nullptr) return EditResult::Refused;
    if (definition->QuantityType.IsNull()) return EditResult::Unchanged;
    definition->QuantityType = OwnedString();
    // Marked like every other edit, or the cleared value would never be saved.
    definition->SetModified(true);
    return EditResult::Written;
}

EditResult CCSCompositeViewAttribute::SetQuantityTypeName(const wchar_t* text)
{
    if (text == nullptr) return ClearQuantityType();
    COMCompositeViewAttribute* definition = GetEditableDefinition(true, nullptr, false);
    if (definition == nullptr) return EditResult::Refused;
    // Compared with the editable definition's own value, so naming the primary's quantity type
    // again still writes it into an extension that has none. A change of case alone counts as
    // unchanged.
    if (StringEqualNoCase(text, definition->QuantityType.c_str())) return EditResult::Unchanged;
    definition->QuantityType.Assign(text);
    definition->SetModified(true);
    return EditResult::Written;
}

COMCompositeViewAttribute* CCSCompositeViewAttribute::CreateExtension(const COMCompositeViewAttribute& primary,
                                                                      COMVXClassLibrary& target)
{
    // An attribute's extension lives inside the view's definition for the target library, so that
    // definition is obtained first.
    COMCompositeView* parent = view_ != nullptr ? view_->GetEditableDefinition(true, &target, false) : nullptr;
    if (parent == nullptr) return nullptr;
    COMCompositeViewAttribute& extension = parent->AddAttribute();
    extension.Name = primary.Name;
    // The primary's GUID ties the extension to it. The other fields are not filled in, so that
    // reads fall back to the primary.
    extension.ReferenceGUID = primary.PrimaryGUID;
    parent->SetModified(true);
    return &extension;
}

CCSClass* CCSCompositeViewAttribute::GetTypeClass() const
{
    // Only the primary is asked, because SetClassName writes the name there.
    const COMCompositeViewAttribute* primary = GetPrimaryDefinition();
    const CVXClassStore* store = GetClassStore();
    if (primary == nullptr || store == nullptr || primary->ClassName.IsEmpty()) return nullptr;
    return store->FindClass(primary->ClassName.c_str());
}

CLocationObject CCSCompositeViewAttribute::GetLocation(std::int32_t column) const
{
    const wchar_t* viewName = view_ != nullptr ? view_->GetName() : nullptr;
    return CLocationObject{ItemCompositeViewAttribute, std::wstring(TextRef(viewName).view()),
                           std::wstring(TextRef(GetName()).view()), column};
}

COMCompositeViewAttribute* CCSCompositeViewAttribute::GetDefinitionInLibrary(const COMVXClassLibrary* library) const
{
    return FirstDefinitionIn(GetDefinitions(), library);
}
