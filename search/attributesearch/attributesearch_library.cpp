/*
 * Searches what a library defines and then, depth first, the libraries it includes. SearchLibrary
 * turns the sub-objects option into searchIncludes_ and clears it for the duration;
 * SearchLibraryLevel then handles one library and calls itself for its includes. Definitions only
 * supply names: the items searched are looked up in the store and handed to the same class and
 * view searches that the single-item entry points use. The no-hit sets carry over from item to
 * item, so a superclass found empty for one class is passed over for the next.
 */
#include "search/attributesearch/attributesearchstate.h"

#include "classstore/csclass.h"
#include "classstore/vxclassstore.h"
#include "globalinclude/findinfo.h"
#include "globalinclude/vxbxrmodule.h"
#include "objectmodel/omvxclasslibrary.h"
#include "viewsunits/csclassview.h"
#include "viewsunits/cscompositeview.h"
#include "viewsunits/csenumeration.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

// The merged item of each named definition of the kind, in the library's order.
template <class Item, class Visit>
void AttrSearchForEachLibraryItem(const COMVXClassLibrary& library, const CVXClassStore& store, Visit&& visit)
{
    // A definition without a name, or whose name the store does not find, is skipped silently.
    for (const auto& definition : library.Definitions<typename Item::DefinitionType>()) {
        if (definition->Name.IsEmpty()) continue;
        if (Item* item = store.FindItem<Item>(definition->Name.c_str())) visit(*item);
    }
}

// Restores the sub-objects option when the library search ends, however it ends.
class AttrSearchOptionRestore {
public:
    // Keeps the value the option has at construction, so it must be created before the option is
    // changed. It holds a reference, and the option must outlive it.
    explicit AttrSearchOptionRestore(bool& option) : option_(option), kept_(option) {}
    ~AttrSearchOptionRestore() { option_ = kept_; }
    AttrSearchOptionRestore(const AttrSearchOptionRestore&) = delete;
    AttrSearchOptionRestore& operator=(const AttrSearchOptionRestore&) = delete;

private:
    bool& option_;
    bool kept_;
};

} // namespace

// Nothing here empties searchedLibraries_ or the no-hit sets, so a state object serves one search:
// a second call for the same library would return at once.
void AttributeSearchState::SearchLibrary(COMVXClassLibrary& library, CVXClassStore& store, CFindInfo& list,
                                         bool& notAll, std::int32_t depth)
{
    // In a library search the sub-objects option means "search the included
    // libraries"; object attributes of classes are not followed.
    const AttrSearchOptionRestore restore(options.searchSubObjects);
    // Must be read before the option is cleared below, or no include would ever be searched.
    searchIncludes_ = options.searchSubObjects;
    skipCompiledStores_ = depth == -1;
    // With the option off, VisitClassAttribute stops after testing the attribute itself, and class
    // views are followed only into the hidden views of their nodes.
    options.searchSubObjects = false;
    SearchLibraryLevel(library, store, list, notAll, depth);
}

void AttributeSearchState::SearchLibraryLevel(COMVXClassLibrary& library, CVXClassStore& store, CFindInfo& list,
                                              bool& notAll, std::int32_t depth)
{
    // Includes may form a cycle, and a library may be included along two roads.
    if (!searchedLibraries_.insert(&library).second) return;
    SearchLibraryItems(library, store, list, notAll);
    if (canceled_) return;
    SearchEnumerationOptions(library, store, list);
    if (!searchIncludes_) return;
    // The level of the includes, not of this library. Depths -1 and 0 both give 1, so the start
    // library counts the same either way; with a maximum of 2, levels 1 and 2 are searched and
    // level 3 sets notAll.
    const std::int32_t level = std::max(depth, 0) + 1;
    if (options.maxSubObjectDepth > 0 && level > options.maxSubObjectDepth) {
        notAll = true;
        return;
    }
    for (const auto& include : library.Includes) {
        if (canceled_) return;
        COMVXClassLibrary* included = store.FindIncludedLibrary(include->FileName.view());
        // A compiled library left out here is not entered, so its own includes are not reached
        // through it either.
        if (included == nullptr || (skipCompiledStores_ && included->Compiled)) continue;
        SearchLibraryLevel(*included, store, list, notAll, level);
    }
}

// Each item is its own start, passed both as the name for its hits and as the item to search, and
// the route is empty each time. A cancel does not break these loops; the searches called return at
// once instead.
void AttributeSearchState::SearchLibraryItems(const COMVXClassLibrary& library, const CVXClassStore& store,
                                              CFindInfo& list, bool& notAll)
{
    AttrSearchForEachLibraryItem<CCSClass>(library, store, [&](CCSClass& item) {
        SearchClass(item, item, list, options.searchSubClasses, notAll);
    });
    // The hidden views of node attributes are searched through their nodes.
    AttrSearchForEachLibraryItem<CCSClassView>(library, store, [&](CCSClassView& view) {
        if (!view.HasParentView()) SearchClassView(view, view, list, notAll);
    });
    AttrSearchForEachLibraryItem<CCSCompositeView>(library, store, [&](CCSCompositeView& view) {
        SearchCompositeView(view, view, list, notAll);
    });
}

void AttributeSearchState::SearchEnumerationOptions(const COMVXClassLibrary& library, const CVXClassStore& store,
                                                    CFindInfo& list)
{
    // Options have only these two texts. With no field ticked all attributes match, but options
    // are still left out.
    if (!textCriteria.name && !textCriteria.description) return;
    AttrSearchForEachLibraryItem<CCSEnumeration>(library, store, [&](const CCSEnumeration& enumeration) {
        std::vector<COMOption*> optionList;
        enumeration.GetOptions(optionList);
        // The return on a failed step leaves only this lambda. Later enumerations are still
        // visited, but their first step fails too, so nothing is listed after a cancel.
        for (const COMOption* option : optionList) {
            // Options are texts to match as attributes are: a long list must not freeze the window.
            if (!Step()) return;
            // An option matching by both name and description is listed once.
            const bool hit = (textCriteria.name && textCriteria.Match(option->Name.c_str())) ||
                             (textCriteria.description && textCriteria.Match(option->Description.c_str()));
            if (!hit) continue;
            const std::wstring name(option->Name.view());
            // The location names the enumeration, while the option's name serves as both path and
            // entry text.
            list.AddFound(CLocationObject{ItemEnumerationOption, std::wstring(enumeration.GetNameString().view()),
                                          name, 0},
                          name, name, ItemEnumerationOption);
            CVXBXRModule::Instance().LogMessage(LogSeverity::Detail, L"    Matched attribute %ls\n", name);
        }
    });
}
