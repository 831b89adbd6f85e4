#pragma once

#include "classstore/csassociation.h"
#include "classstore/csclass.h"
#include "classstore/csclassattribute.h"
#include "classstore/cstestsupport.h"
#include "classstore/vxclassstore.h"
#include "globalinclude/capturingsinks.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

namespace vxtest {

// The severity that the log gave a pane line: red 3, black 2, grey 1 or less.
inline int SeverityOf(const PaneLine& line)
{
    if (line.colour == kRgbRed) return 3;
    if (line.colour == kRgbBlack) return 2;
    return 1;
}

// A store whose classes are defined by hand in the root library and in others,
// combined as the store's combine treats classes and associations: every
// library of the precedence list from the last to the root, then the
// associations linking their role attributes, then the classes cleaned up.
class ClassStoreTest : public ::testing::Test {
protected:
    ClassStoreTest() : capture(LogSeverity::Trace), libraries(store) {}

    // A library that the root includes under the file name (".vxcs" for a
    // compiled one), as the store's own combine finds its libraries.
    COMVXClassLibrary& Include(const wchar_t* fileName)
    {
        COMVXClassLibrary& library = libraries.Add({fileName});
        library.SetPath(fileName);
        libraries.Root().AddInclude().FileName.Assign(fileName);
        return library;
    }

    // A primary class definition with its superclass names.
    COMClass& Define(COMVXClassLibrary& library, const wchar_t* name, std::uint32_t guid,
                     std::initializer_list<const wchar_t*> superclasses = {})
    {
        COMClass& definition = Named(library.AddClass(), name, TestGuid(guid));
        for (const wchar_t* superclass : superclasses) definition.Superclasses.Add(OwnedString(superclass));
        return definition;
    }
    COMClass& Define(const wchar_t* name, std::uint32_t guid, std::initializer_list<const wchar_t*> superclasses = {})
    {
        return Define(libraries.Root(), name, guid, superclasses);
    }

    // An extension of the class with the GUID.
    COMClass& Extend(COMVXClassLibrary& library, const wchar_t* name, std::uint32_t classGuid)
    {
        return Named(library.AddClass(), name, {}, TestGuid(classGuid));
    }

    // A primary attribute definition of the class definition.
    static COMAttribute& Attribute(COMClass& owner, const wchar_t* name, std::uint32_t guid,
                                   AttributeType type = AttributeTypeString)
    {
        COMAttribute& attribute = Named(owner.AddAttribute(), name, TestGuid(guid));
        attribute.Type = type;
        return attribute;
    }

    // An association whose role 0 (named role0) lies at class0, role 1 at class1.
    COMAssociation& Associate(const wchar_t* name, const wchar_t* class0, const wchar_t* role0, const wchar_t* class1,
                              const wchar_t* role1)
    {
        COMAssociation& association = Named(libraries.Root().AddAssociation(), name, TestGuid(900 + ++associations_));
        association.Roles[0].ClassName.Assign(class0);
        association.Roles[0].Name.Assign(role0);
        association.Roles[1].ClassName.Assign(class1);
        association.Roles[1].Name.Assign(role1);
        return association;
    }

    void Combine()
    {
        for (const auto& entry : store.Index<CCSClass>()) entry.item->ClearDefinitions();
        for (const auto& entry : store.Index<CCSAssociation>()) entry.item->ClearDefinitions();
        const auto& precedence = store.GetPrecedenceList();
        for (std::size_t i = precedence.size(); i-- > 0;) AddDefinitionsOf(*precedence[i]);
        PostCombine<CCSAssociation>();
        PostCombine<CCSClass>();
    }

    CCSClass& Class(const wchar_t* name)
    {
        CCSClass* item = store.FindClass(name);
        EXPECT_NE(item, nullptr) << "no class " << Text(name);
        return *item;
    }

    ScopedModuleCapture capture;
    CVXClassStore store;
    StoreLibraries libraries;

private:
    void AddDefinitionsOf(COMVXClassLibrary& library)
    {
        for (const auto& definition : library.Classes) {
            store.FindOrCreateItem<CCSClass>(definition->Name.c_str()).AddDefinition(*definition);
        }
        for (const auto& definition : library.Associations) {
            store.FindOrCreateItem<CCSAssociation>(definition->Name.c_str()).AddDefinition(*definition);
        }
    }

    template <class T>
    void PostCombine()
    {
        auto& index = store.Index<T>();
        for (std::size_t i = index.size(); i-- > 0;) {
            T* item = index[i].item.get();
            if (!item->PostCombine(index[i].name.c_str())) store.RetireItem(*item);
        }
    }

    int associations_ = 0;
};

} // namespace vxtest
