#include "classstore/allitemkinds.h"
#include "classstore/combinepass.h"
#include "classstore/vxclassstore.h"
#include "globalinclude/vxbxrmodule.h"
#include "objectmodel/omvxclasslibrary.h"

#include <memory>
#include <utility>
#include <vector>

namespace {

void Collect(NameCollector& names, const SortedStringSet& more)
{
    for (const OwnedString& name : more) names.Add(name);
}

// The category and discipline names that a definition brings to the store;
// the kinds without an overload of their own bring none.
template <class Definition>
void CollectNames(const Definition&, NameCollector&, NameCollector&)
{
}

void CollectNames(const COMQuantityType& definition, NameCollector& categories, NameCollector&)
{
    categories.Add(definition.CategoryName);
}

void CollectNames(const COMEnumeration& definition, NameCollector& categories, NameCollector&)
{
    categories.Add(definition.CategoryName);
}

void CollectNames(const COMClass& definition, NameCollector& categories, NameCollector& disciplines)
{
    for (const auto& attribute : definition.Attributes) {
        categories.Add(attribute->CategoryName);
        Collect(disciplines, attribute->DisciplineNames);
    }
    categories.Add(definition.CategoryName);
}

void CollectNames(const COMAssociation& definition, NameCollector& categories, NameCollector& disciplines)
{
    categories.Add(definition.CategoryName);
    Collect(disciplines, definition.DisciplineNames);
}

// Class views and composite views: the categories of their attributes, then their own.
template <class View>
void CollectViewNames(const View& definition, NameCollector& categories)
{
    for (const auto& attribute : definition.Attributes) categories.Add(attribute->CategoryName);
    categories.Add(definition.CategoryName);
}

void CollectNames(const COMClassView& definition, NameCollector& categories, NameCollector&)
{
    CollectViewNames(definition, categories);
}

void CollectNames(const COMCompositeView& definition, NameCollector& categories, NameCollector&)
{
    CollectViewNames(definition, categories);
}

} // namespace

// Each definition joins the item of its name, made when there is none yet.
template <class T>
void CombinePass::JoinDefinitions(KindTag<T>, COMVXClassLibrary& library)
{
    for (const auto& definition : library.Definitions<typename T::DefinitionType>()) {
        CollectNames(*definition, categories_, disciplines_);
        store_.FindOrCreateItem<T>(definition->Name).AddDefinition(*definition);
    }
}

// Files the classes new to the store in one pass before their definitions are
// added: one at a time, each would move every later index entry, which costs
// seconds for a first load of 10^5 classes. A class's definitions merge with
// nothing but its own attributes, and a filed class without definitions is
// what every class is after the reset, so the additions find what they found.
void CombinePass::JoinDefinitions(KindTag<CCSClass> kind, COMVXClassLibrary& library)
{
    std::vector<OwnedString> names;
    names.reserve(library.Classes.size());
    for (const auto& definition : library.Classes) names.push_back(definition->Name);
    CVXClassStore& store = store_;
    store.MutableIndex<CCSClass>().FileMissing(std::move(names),
                                               [&store] { return std::make_unique<CCSClass>(&store); });
    store.NoteIndexChange();
    JoinDefinitions<CCSClass>(kind, library);
}

void CombinePass::ProcessLibrary(COMVXClassLibrary& library)
{
    CVXBXRModule::Instance().LogMessage(LogSeverity::Detail, L"  Processing Library %ls\n", library.GetFileName().view());
    ForEachKind(ItemKinds{}, [this, &library](auto kind) { JoinDefinitions(kind, library); });
}
