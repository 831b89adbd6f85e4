#pragma once

#include "classstore/csassociation.h"
#include "classstore/csclass.h"
#include "classstore/csclassattribute.h"
#include "classstore/cstestsupport.h"
#include "classstore/vxclassstore.h"
#include "globalinclude/capturingsinks.h"

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

namespace vxtest {

// A store of three libraries in precedence order: the root library, the
// include Piping and the compiled class store Base. Items are built from
// definitions added lowest precedence first, as the combine adds them.
class AttributeStore {
public:
    AttributeStore() : libraries(store)
    {
        piping = &libraries.Add({L"Piping", 1});
        base = &libraries.Add({L"Base", 2, true});
    }

    COMVXClassLibrary& Root() const { return libraries.Root(); }

    // The primary definition of a class (guid set) or an extension of the class
    // with the GUID given as reference.
    static COMClass& ClassDefinition(COMVXClassLibrary& library, const wchar_t* name, std::uint32_t guid,
                                     bool primary = true)
    {
        return primary ? Named(library.AddClass(), name, TestGuid(guid))
                       : Named(library.AddClass(), name, {}, TestGuid(guid));
    }

    // An attribute definition of the class definition, primary or extension.
    static COMAttribute& Attribute(COMClass& definition, const wchar_t* name, std::uint32_t guid, bool primary = true)
    {
        return primary ? Named(definition.AddAttribute(), name, TestGuid(guid))
                       : Named(definition.AddAttribute(), name, {}, TestGuid(guid));
    }

    // Adds the definitions, in the order given, to the class items of their names.
    CCSClass& Combine(std::initializer_list<COMClass*> definitions)
    {
        CCSClass* item = nullptr;
        for (COMClass* definition : definitions) {
            item = &store.FindOrCreateItem<CCSClass>(definition->Name.c_str());
            item->AddDefinition(*definition);
        }
        return *item;
    }

    // A primary association in the library between the classes of its roles.
    COMAssociation& AssociationDefinition(COMVXClassLibrary& library, const wchar_t* name, std::uint32_t guid,
                                          const wchar_t* class0, const wchar_t* class1)
    {
        COMAssociation& definition = Named(library.AddAssociation(), name, TestGuid(guid));
        SetRole(definition.Roles[0], L"Owner", class0, guid * 10 + 1);
        SetRole(definition.Roles[1], L"Item", class1, guid * 10 + 2);
        return definition;
    }

    CCSAssociation& AddAssociation(COMAssociation& definition)
    {
        CCSAssociation& item = store.FindOrCreateItem<CCSAssociation>(definition.Name.c_str());
        item.AddDefinition(definition);
        return item;
    }

    // A class of the name with a primary in the root library and no attributes.
    CCSClass& PlainClass(const wchar_t* name, std::uint32_t guid)
    {
        return Combine({&ClassDefinition(Root(), name, guid)});
    }

    CVXClassStore store;
    StoreLibraries libraries;
    COMVXClassLibrary* piping = nullptr;
    COMVXClassLibrary* base = nullptr;

private:
    static void SetRole(COMRole& role, const wchar_t* name, const wchar_t* className, std::uint32_t guid)
    {
        role.Name.Assign(name);
        role.ClassName.Assign(className);
        role.PrimaryGUID = TestGuid(guid);
    }
};

inline OwnedStringArray NameList(std::initializer_list<const wchar_t*> names)
{
    OwnedStringArray list;
    for (const wchar_t* name : names) list.Add(OwnedString(name));
    return list;
}

} // namespace vxtest
