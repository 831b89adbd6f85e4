/*
 * Exchanges the disciplines and custom properties of an attribute as arrays, and single custom
 * properties by key. PropertiesOf hides where the properties come from, and both property writers
 * pass a complete map to StoreProperties, which checks role storage before it edits. Disciplines
 * take a separate path, where a role attribute accepts only the list it already has.
 */
#include "classstore/cocsattribute.h"

#include "classstore/custompropertyedits.h"
#include "classstore/disciplinelist.h"
#include "classstore/disciplinevector.h"
#include "globalinclude/custompropertymatrix.h"
#include "globalinclude/ownedstringarray.h"
#include "globalinclude/stringpairmap.h"
#include "objectmodel/omvxclasslibrary.h"

namespace com = vx::com;

namespace {

// The role's properties for a role attribute, else the union of the
// definitions' properties.
StringPairMap PropertiesOf(const CCSClassAttribute& attribute)
{
    // The map is returned by value in both branches, so put_CustomProperty can change its result
    // without touching the live role or definitions.
    if (!attribute.IsRoleAttribute()) {
        StringPairMap properties;
        attribute.GetCustomProperties(properties);
        return properties;
    }
    const COMRole* role = attribute.GetAssociation()->GetRole(attribute.GetRoleIndex());
    return role != nullptr ? role->CustomProperties : StringPairMap();
}

// A role's properties live on the association's primary definition: a change
// is refused where that library may not be edited, as it would never be saved.
void CheckRolePropertiesStored(VXComException& record, const CCSClassAttribute& attribute,
                               const StringPairMap& wanted)
{
    // An unchanged map passes even when the library is read-only. If the role holds a=1, storing
    // a=1 returns here, while a=2 goes on to the library test below.
    if (!attribute.IsRoleAttribute() || !CustomPropertiesDiffer(wanted, PropertiesOf(attribute))) return;
    const COMAssociation* primary = attribute.GetAssociation()->GetPrimaryDefinition();
    if (primary == nullptr || IsLibraryReadOnly(primary->Library)) RaiseAttributeNotEditable(record, attribute);
}

void StoreProperties(VXComException& record, CCSClassAttribute& attribute, const StringPairMap& wanted)
{
    // Has to come before the edit, since a change made first would already be in the live item
    // when the error is raised.
    CheckRolePropertiesStored(record, attribute, wanted);
    CheckAttributeEditTaken(record, attribute.SetCustomProperties(wanted), attribute);
}

} // namespace

HRESULT CoCSAttribute::put_Disciplines(com::SafeArray* disciplines)
{
    return Run([&](VXComException& record) {
        CCSClassAttribute& attribute = Connected(record);
        OwnedStringArray names;
        ReadDisciplineVector(record, disciplines, names);
        if (attribute.IsRoleAttribute()) {
            // A role attribute shows the association's list and cannot change it.
            OwnedStringArray current;
            attribute.GetDisciplines(current);
            // Writing back the same list is accepted as a no-op; a different one goes on to
            // SetDisciplines, whose refusal is raised below.
            if (SameDisciplines(names, current)) return;
        }
        CheckAttributeEditTaken(record, attribute.SetDisciplines(names), attribute);
    });
}

HRESULT CoCSAttribute::get_Disciplines(com::SafeArrayPtr* disciplines)
{
    return Run([&](VXComException& record) {
        CheckOutPointer(record, disciplines);
        AnswerDisciplines(record, Connected(record), *disciplines);
    });
}

HRESULT CoCSAttribute::get_CustomProperty(const com::Bstr& key, com::Bstr* value)
{
    return Run([&](VXComException& record) {
        const CCSClassAttribute& attribute = Connected(record);
        CheckOutPointer(record, value);
        // Kept in a named local because text may point into the map and is still read on the last
        // line. A missing key is answered with an empty text.
        const StringPairMap properties = PropertiesOf(attribute);
        const wchar_t* text = CustomPropertyValue(properties, key.Get());
        *value = com::Bstr(text != nullptr ? text : L"");
    });
}

HRESULT CoCSAttribute::put_CustomProperty(const com::Bstr& key, const com::Bstr& value)
{
    return Run([&](VXComException& record) {
        CCSClassAttribute& attribute = Connected(record);
        CheckAttributeEditable(record, attribute, &CCSClassAttribute::IsEditable);
        // The edit works on the whole map. With a=1 and b=2 stored, setting b to 3 passes on a=1
        // and b=3, so the other keys are kept.
        StringPairMap properties = PropertiesOf(attribute);
        properties.SetAt(key.Get(), value.Get());
        StoreProperties(record, attribute, properties);
    });
}

HRESULT CoCSAttribute::get_CustomProperties(com::SafeArrayPtr* properties)
{
    return Run([&](VXComException& record) {
        const CCSClassAttribute& attribute = Connected(record);
        CheckOutPointer(record, properties);
        record.SetResult(CreateCustomPropertyMatrix(PropertiesOf(attribute), *properties));
        if (Failed(record.hr)) Rethrow(record);
    });
}

HRESULT CoCSAttribute::put_CustomProperties(com::SafeArray* properties)
{
    return Run([&](VXComException& record) {
        CCSClassAttribute& attribute = Connected(record);
        // The map starts empty and is filled only from the argument, so the current properties are
        // not merged in; the given set is passed on as the complete one.
        StringPairMap wanted;
        ReadCustomPropertyMatrix(record, properties, wanted);
        StoreProperties(record, attribute, wanted);
    });
}
