#include "classstore/csassociation.h"
#include "classstore/csclass.h"
#include "classstore/vxclassstore.h"
#include "globalinclude/vxbxrmodule.h"
#include "objectmodel/omvxclasslibrary.h"
#include "viewsunits/csclassview.h"
#include "viewsunits/csclassviewbinding.h"
#include "viewsunits/cscompositeview.h"
#include "viewsunits/csenumeration.h"
#include "viewsunits/csquantitytype.h"
#include "viewsunits/csunitset.h"

#include <memory>
#include <utility>
#include <vector>

namespace {

// A name joins the set when it is set at all and not there yet in any case.
void Collect(SortedStringSet& names, const OwnedString& name)
{
    if (!name.IsNull()) names.Add(name.view());
}

void Collect(SortedStringSet& names, const SortedStringSet& more)
{
    for (const OwnedString& name : more) Collect(names, name);
}

template <class List, class Add>
void AddEach(const List& definitions, Add add)
{
    for (const auto& definition : definitions) add(*definition);
}

// Files the classes new to the store in one pass before their definitions are
// added: one at a time, each would move every later index entry, which costs
// seconds for a first load of 10^5 classes. A class's definitions merge with
// nothing but its own attributes, and a filed class without definitions is
// what every class is after the reset, so the additions find what they found.
void FileNewClasses(CVXClassStore& store, const COMVXClassLibrary& library)
{
    std::vector<const wchar_t*> names;
    names.reserve(library.Classes.size());
    for (const auto& definition : library.Classes) names.push_back(definition->Name.c_str());
    store.Index<CCSClass>().FileMissing(std::move(names), [&store] { return std::make_unique<CCSClass>(&store); });
}

// Each definition joins the item of its name, made when there is none yet.
template <class Item, class Definition>
void JoinItem(CVXClassStore& store, Definition& definition)
{
    store.FindOrCreateItem<Item>(definition.Name.c_str()).AddDefinition(definition);
}

} // namespace

void CVXClassStore::ProcessLibrary(COMVXClassLibrary& library)
{
    CVXBXRModule::Instance().LogMessage(LogSeverity::Detail, L"  Processing Library %ls\n", library.GetFileName().view());
    AddEach(library.QuantityTypes, [this](COMQuantityType& definition) {
        JoinItem<CCSQuantityType>(*this, definition);
        Collect(categoryNames_, definition.CategoryName);
    });
    AddEach(library.UnitSets, [this](COMUnitSet& definition) { JoinItem<CCSUnitSet>(*this, definition); });
    AddEach(library.Enumerations, [this](COMEnumeration& definition) {
        JoinItem<CCSEnumeration>(*this, definition);
        Collect(categoryNames_, definition.CategoryName);
    });
    FileNewClasses(*this, library);
    AddEach(library.Classes, [this](COMClass& definition) {
        for (const auto& attribute : definition.Attributes) {
            Collect(categoryNames_, attribute->CategoryName);
            Collect(disciplineNames_, attribute->DisciplineNames);
        }
        Collect(categoryNames_, definition.CategoryName);
        JoinItem<CCSClass>(*this, definition);
    });
    AddEach(library.Associations, [this](COMAssociation& definition) {
        Collect(categoryNames_, definition.CategoryName);
        Collect(disciplineNames_, definition.DisciplineNames);
        JoinItem<CCSAssociation>(*this, definition);
    });
    AddEach(library.ClassViews, [this](COMClassView& definition) {
        for (const auto& attribute : definition.Attributes) Collect(categoryNames_, attribute->CategoryName);
        Collect(categoryNames_, definition.CategoryName);
        JoinItem<CCSClassView>(*this, definition);
    });
    AddEach(library.CompositeViews, [this](COMCompositeView& definition) {
        for (const auto& attribute : definition.Attributes) Collect(categoryNames_, attribute->CategoryName);
        Collect(categoryNames_, definition.CategoryName);
        JoinItem<CCSCompositeView>(*this, definition);
    });
    AddEach(library.ClassViewBindings, [this](COMClassViewBinding& definition) {
        JoinItem<CCSClassViewBinding>(*this, definition);
    });
}
