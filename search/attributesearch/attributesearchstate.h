#pragma once

#include "search/attributesearch/findattributecriteria.h"
#include "search/attributesearch/findtypecriteria.h"
#include "search/searchpump.h"
#include "viewsunits/route.h"

#include <cstdint>
#include <unordered_set>
#include <vector>

class CCSBase;
class CCSClass;
class CCSClassAttribute;
class CCSClassView;
class CCSClassViewAttribute;
class CCSCompositeView;
class CFindInfo;
class COMVXClassLibrary;
class CVXClassStore;

// What a search reaches beyond its start item.
struct AttributeSearchOptions {
    // Follow object attributes into the classes they refer to; in a library
    // search it means: search the included libraries.
    bool searchSubObjects = false;
    // Search the superclasses of each class searched.
    bool searchInheritance = false;
    // Follow role attributes too when following object attributes.
    bool includeAssociations = false;
    // The most object attributes followed in a row (in a library search: the
    // most include levels); 0 means no limit.
    std::int32_t maxSubObjectDepth = 0;
    // Search the subclasses of the start class.
    bool searchSubClasses = false;
    // How many superclass steps a subclass may lie below; 0 means any.
    std::int32_t maxSubClassDepth = 0;
    // Log the "Searching route:" line of each item searched from the start,
    // whose route is still empty; off, only followed routes are logged.
    bool logEmptyRoutes = true;
};

// One search for attributes from a class, class view, composite view or
// library, each hit added to a find list. The caller fills the criteria and
// options, starts one entry point, and reads the not-all flag it passed (set
// when a depth limit left something out). The store is read in place and never
// changed; the search remembers items by address, so the store must not change
// while it runs: the pump may dispatch events, but nothing that edits.
class AttributeSearchState {
public:
    explicit AttributeSearchState(SearchPump pump = SearchPump());

    AttributeSearchState(const AttributeSearchState&) = delete;
    AttributeSearchState& operator=(const AttributeSearchState&) = delete;

    FindAttributeCriteria textCriteria;
    FindTypeCriteria typeCriteria;
    AttributeSearchOptions options;

    // Stepped before each attribute examined; the dialog's pump dispatches
    // its events there, a press of Cancel included.
    void SetPump(SearchPump pump);
    // Ends the search at the next attribute; what was found stays listed.
    void Cancel() { canceled_ = true; }
    // The flag Cancel sets, for whoever runs the pump to set it.
    bool& CancelFlag() { return canceled_; }
    bool IsCanceled() const { return canceled_; }

    void SearchFromClass(CCSClass& item, CFindInfo& list, bool& notAll);
    void SearchFromClassView(CCSClassView& view, CFindInfo& list, bool& notAll);
    void SearchFromCompositeView(CCSCompositeView& view, CFindInfo& list, bool& notAll);
    // Every class, top-level class view and composite view the library
    // defines, the options of its enumerations when the name or description
    // field is ticked, and with searchSubObjects its included libraries down to
    // maxSubObjectDepth levels below it (0: all). Object attributes of classes
    // are not followed; searchSubObjects is as given again afterwards. Depth 0
    // starts at the library; -1 too, leaving out every compiled class store.
    // A library reached twice is searched once.
    void SearchLibrary(COMVXClassLibrary& library, CVXClassStore& store, CFindInfo& list, bool& notAll,
                       std::int32_t depth);

private:
    using ItemSet = std::unordered_set<const CCSBase*>;

    // Each step answers its hit count; a negative count refuses a cycle.
    std::int32_t SearchClass(const CCSBase& nameItem, CCSClass& item, CFindInfo& list, bool searchSubClasses,
                             bool& notAll);
    // Visits the own and role attributes of the holder as attributes of the
    // class searched; cycle tells whether one of them was refused for a cycle.
    std::int32_t VisitLocalAttributes(const CCSBase& nameItem, CCSClass& item, const CCSClass& holder,
                                      CFindInfo& list, bool throughSubclass, bool& notAll, bool& cycle);
    std::int32_t SearchSubClasses(CCSClass& item, CFindInfo& list, bool& notAll);
    std::int32_t VisitClassAttribute(const CCSBase& nameItem, CCSClass& item, CCSClassAttribute& attribute,
                                     CFindInfo& list, bool throughSubclass, bool& notAll);
    std::int32_t FollowClassAttribute(const CCSBase& nameItem, CCSClass& item, CCSClassAttribute& attribute,
                                      CFindInfo& list, bool throughSubclass, bool& notAll, std::int32_t found);
    std::int32_t SearchClassView(const CCSBase& nameItem, CCSClassView& view, CFindInfo& list, bool& notAll);
    std::int32_t VisitClassViewAttribute(const CCSBase& nameItem, CCSClassView& view,
                                         CCSClassViewAttribute& attribute, CFindInfo& list, bool& notAll);
    std::int32_t FollowClassViewAttribute(const CCSBase& nameItem, CCSClassView& view,
                                          CCSClassViewAttribute& attribute, CFindInfo& list, bool& notAll,
                                          std::int32_t found);
    std::int32_t SearchCompositeView(const CCSBase& nameItem, CCSCompositeView& view, CFindInfo& list,
                                     bool& notAll);

    // One library of a library search, depth levels below the start library
    // (-1 for the start itself).
    void SearchLibraryLevel(COMVXClassLibrary& library, CVXClassStore& store, CFindInfo& list, bool& notAll,
                            std::int32_t depth);
    void SearchLibraryItems(const COMVXClassLibrary& library, const CVXClassStore& store, CFindInfo& list,
                            bool& notAll);
    void SearchEnumerationOptions(const COMVXClassLibrary& library, const CVXClassStore& store,
                                  CFindInfo& list);

    // The pump step before an attribute; false once the search is cancelled.
    bool Step();
    void LogSearchingRoute() const;
    // Known to yield nothing, or the class of a route segment.
    bool IsPassedOver(const CCSBase& item, const ItemSet& noHit) const;
    bool IsOnRoute(const CCSBase& item) const;
    // Whether the class of a route segment lies below the class.
    bool RouteReachesSubClassOf(const CCSClass& item) const;
    // Following one more attribute would pass the sub-object depth: the
    // not-all flag is set.
    bool AtDepthLimit(bool& notAll) const;
    // Adds what the search through a sub-object type found; a type whose
    // whole search found nothing is not searched again.
    std::int32_t TallySubObject(const CCSBase& type, std::int32_t count, bool typeNotAll, bool& notAll,
                                std::int32_t found);
    // Appends a segment for the attribute followed from the item searched.
    CRouteSegment& PushSegment(const wchar_t* name, const CCSBase& item);
    void PopSegment();
    // Adds the hit under the attribute's path and logs it.
    void RecordHit(CFindInfo& list, std::int32_t kind, const CCSBase& start, const wchar_t* ownerName,
                   const wchar_t* attributeName) const;

    SearchPump pump_;
    bool canceled_ = false;
    ItemSet noHitSubObjectTypes_;
    ItemSet noHitSearched_;
    ItemSet noHitSubClasses_;
    // The libraries a library search has entered, so each is searched once.
    std::unordered_set<const COMVXClassLibrary*> searchedLibraries_;
    // Whether a library search goes on into included libraries; set from the
    // sub-objects option at its start.
    bool searchIncludes_ = false;
    // With depth -1 compiled class stores are left out at every level.
    bool skipCompiledStores_ = false;
    CRoute route_;
    // The class or class view searched when each segment's attribute was found.
    std::vector<const CCSBase*> segmentItems_;
};
