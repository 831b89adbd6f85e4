#pragma once

#include "classstore/itemkinds.h"
#include "classstore/namecollector.h"
#include "classstore/vxclassstore.h"

#include <vector>

class COMVXClassLibrary;

// One combine of the store's libraries into its items, as the store's Combine
// runs it: the items forget their definitions, the precedence list is made
// again and the libraries it no longer reaches leave the store, the
// definitions of each library join the items of their names from the lowest
// precedence up to the root, the items are post-processed kind by kind, and
// hidden node views get the bindings they lack. Its steps work on the store's
// own indexes and lists.
class CombinePass {
public:
    explicit CombinePass(CVXClassStore& store)
        : store_(store), categories_(store.categoryNames_), disciplines_(store.disciplineNames_)
    {
    }

    void Run();

private:
    void ResetItems();
    // The root library, then the libraries its includes and those of compiled
    // class stores reach, the last one met of each kept; the libraries that are
    // not compiled before the compiled ones that end the list.
    std::vector<COMVXClassLibrary*> ComputePrecedenceList() const;
    // An include that the precedence walk meets names no library of the store,
    // or one of its libraries did not load completely.
    bool HasUnloadedInclude() const;
    void DropUnreferencedLibraries();

    // Adds every definition of the library to the item of its name, kind by kind.
    void ProcessLibrary(COMVXClassLibrary& library);
    template <class T>
    void JoinDefinitions(KindTag<T>, COMVXClassLibrary& library);
    void JoinDefinitions(KindTag<CCSClass>, COMVXClassLibrary& library);

    void PostProcessItems();
    template <class T>
    void PostProcess(KindTag<T>);
    void PostProcess(KindTag<CCSEnumeration>);
    void PostProcess(KindTag<CCSQuantityType>);
    void PostProcess(KindTag<CCSClassViewBinding>);
    template <class T, class Keep>
    void PostProcessKind(Keep keep);
    // Takes the entries of the items out of the index in one pass and retires
    // the items.
    template <class T>
    void RetireLeavingItems(const std::vector<T*>& leaving);

    void MoveUpgradedBindings();
    // Gives a hidden node view a binding to every composite view that a view
    // above it is bound to, or makes it public when its own bindings are shared
    // with none of them.
    void CreateMissingBindings(CCSClassView& view);

    CVXClassStore& store_;
    // The store's category and discipline names, which the definitions join.
    NameCollector categories_;
    NameCollector disciplines_;
};
