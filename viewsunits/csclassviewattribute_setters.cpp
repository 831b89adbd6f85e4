/*
 * Edits single fields of a class view attribute and reports each attempt as written, unchanged or
 * refused. The class view name and the enumeration name go into the primary definition, whereas
 * quantity type, units and multiplicity go into the definition that GetEditableDefinition
 * supplies. Naming a class view, an enumeration or a quantity type also asks for the data type
 * that goes with it, and a refusal of that request does not stop the edit.
 */
#include "classstore/definitionlibrary.h"
#include "classstore/editrefusal.h"
#include "classstore/itemedittexts.h"
#include "globalinclude/stringhelpers.h"
#include "globalinclude/textref.h"
#include "viewsunits/csclassviewattribute.h"

#include <string_view>

namespace {

constexpr wchar_t kPrimaryInClassStore[] =
    L"The %ls of %ls cannot be changed: it is defined in the Class Store \"%ls\"";

} // namespace

EditResult CCSClassViewAttribute::SetPrimaryName(OwnedString COMClassViewAttribute::*field, AttributeType type,
                                                 const wchar_t* name)
{
    const std::wstring_view what = type == AttributeTypeObject ? L"class view name" : L"enumeration name";
    COMClassViewAttribute* primary = GetPrimaryDefinition();
    if (primary == nullptr) return RefuseEdit(E_FAIL, kNoPrimaryDefinition, what, TextRef(GetName()).view());
    // The getters read these names from the primary only, so an extension could not override them.
    // A primary in a compiled library therefore has to refuse the edit.
    if (IsInCompiledLibrary(*primary)) {
        return RefuseEdit(E_ACCESSDENIED, kPrimaryInClassStore, what, TextRef(GetName()).view(),
                          LibraryOf(*primary)->Name.view());
    }
    // Case is disregarded: "motor" given for a stored "Motor" is unchanged, and the stored
    // spelling stays.
    if (StringEqualNoCase(name, (primary->*field).c_str())) return EditResult::Unchanged;
    const OwnedString value(name);
    // Clearing the name leaves the data type as it is.
    if (!value.IsEmpty()) AllowRefusal(SetDataType(type));
    primary->*field = value;
    primary->SetModified(true);
    return EditResult::Written;
}

EditResult CCSClassViewAttribute::SetClassViewName(const wchar_t* name)
{
    return SetPrimaryName(&COMClassViewAttribute::ClassViewName, AttributeTypeObject, name);
}

EditResult CCSClassViewAttribute::SetEnumName(const wchar_t* name)
{
    return SetPrimaryName(&COMClassViewAttribute::EnumName, AttributeTypeEnumeration, name);
}

EditResult CCSClassViewAttribute::SetEditableText(OwnedString COMClassViewAttribute::*field, const wchar_t* text,
                                                  const wchar_t* what)
{
    COMClassViewAttribute* definition = GetEditableDefinition(true, nullptr, false);
    if (definition == nullptr) return RefuseEdit(E_FAIL, kNoLibraryTakesEdit, what, TextRef(GetName()).view());
    // The comparison is with this definition's own text, not with the effective value: "mm" given
    // to an extension with empty units is written even when the primary already says "mm".
    if (StringEqualNoCase(text, (definition->*field).c_str())) return EditResult::Unchanged;
    (definition->*field).Assign(text);
    definition->SetModified(true);
    return EditResult::Written;
}

EditResult CCSClassViewAttribute::SetQuantityType(const wchar_t* name)
{
    const EditResult result = SetEditableText(&COMClassViewAttribute::QuantityType, name, L"quantity type");
    // The editable definition exists now, so the type goes beside the quantity
    // type, where it decides the effective type.
    if (result == EditResult::Written && !IsEmptyText(name)) AllowRefusal(SetDataType(AttributeTypeReal));
    return result;
}

EditResult CCSClassViewAttribute::SetUnits(const wchar_t* units)
{
    return SetEditableText(&COMClassViewAttribute::Units, units, L"units");
}

EditResult CCSClassViewAttribute::SetMultiplicity(const wchar_t* text)
{
    // Empty text stands for a multiplicity of one, so clearing a "4" stores "1" and not an empty
    // text.
    const wchar_t* wanted = IsEmptyText(text) ? L"1" : text;
    COMClassViewAttribute* definition = GetEditableDefinition(true, nullptr, false);
    if (definition == nullptr) return RefuseEdit(E_FAIL, kNoLibraryTakesEdit, L"multiplicity", TextRef(GetName()).view());
    if (StringEqual(wanted, definition->Multiplicity.c_str())) return EditResult::Unchanged;
    definition->Multiplicity.Assign(wanted);
    definition->SetModified(true);
    return EditResult::Written;
}
