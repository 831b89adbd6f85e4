/*
 * Searches a class for matching attributes and walks on into its superclasses, the classes its
 * object attributes refer to, and its subclasses. SearchClass goes through the classes to look at
 * and VisitLocalAttributes through the attributes of one of them; VisitClassAttribute records a
 * hit before FollowClassAttribute calls SearchClass again for the attribute's type, one route
 * segment deeper. Hit counts travel back up the same chain, with -1 standing for an attribute
 * refused for a cycle. The route and the no-hit sets are shared by the whole recursion, so each
 * push needs its pop.
 */
#include "search/attributesearch/attributesearchstate.h"

#include "classstore/csassociation.h"
#include "classstore/csclass.h"
#include "classstore/csclassattribute.h"
#include "classstore/vxclassstore.h"
#include "globalinclude/vxbxrmodule.h"
#include "platform/nocase.h"

#include <string>
#include <vector>

// Hits are listed under nameItem, while item stays the class searched even when a superclass holds
// the attribute; route segments therefore name item and not the superclass.
std::int32_t AttributeSearchState::SearchClass(const CCSBase& nameItem, CCSClass& item, CFindInfo& list,
                                               bool searchSubClasses, bool& notAll)
{
    LogSearchingRoute();
    if (canceled_) return 0;
    std::vector<CCSClass*> classes;
    if (options.searchInheritance) {
        item.GetInheritanceList(classes);
    } else {
        classes.assign(1, &item);
    }
    std::int32_t total = 0;
    for (CCSClass* searched : classes) {
        if (canceled_) break;
        if (IsPassedOver(*searched, noHitSearched_)) continue;
        bool cycle = false;
        total += VisitLocalAttributes(nameItem, item, *searched, list, false, notAll, cycle);
        if (canceled_) return total;
        // The total runs over the whole list, so a class is remembered only while nothing was
        // found in it or before it: with 0, 2 and 0 hits in three classes, only the first is
        // stored. A refusal depends on the current route, and a set notAll means something was
        // left out, so neither kind of empty result may be reused.
        if (!cycle && total == 0 && !notAll) noHitSearched_.insert(searched);
    }
    if (searchSubClasses) total += SearchSubClasses(item, list, notAll);
    return total;
}

// A refusal is kept out of the sum: results of 2, -1 and 3 give a total of 5 with cycle set. The
// flag is only raised here, so the caller must pass it in as false.
std::int32_t AttributeSearchState::VisitLocalAttributes(const CCSBase& nameItem, CCSClass& item,
                                                        const CCSClass& holder, CFindInfo& list,
                                                        bool throughSubclass, bool& notAll, bool& cycle)
{
    std::vector<CCSClassAttribute*> attributes;
    holder.GetLocalAttributes(attributes);
    std::int32_t total = 0;
    for (CCSClassAttribute* attribute : attributes) {
        const std::int32_t found = VisitClassAttribute(nameItem, item, *attribute, list, throughSubclass, notAll);
        if (found < 0) cycle = true;
        if (found > 0) total += found;
        if (canceled_) break;
    }
    return total;
}

// Finds subclasses by testing the classes of the store's index against the name of item. Only the
// local attributes of a subclass are visited, not those it inherits.
std::int32_t AttributeSearchState::SearchSubClasses(CCSClass& item, CFindInfo& list, bool& notAll)
{
    const CVXClassStore* store = item.GetClassStore();
    if (store == nullptr) return 0;
    // Four spaces for each route segment: two segments indent the line by eight.
    const std::wstring indent(4 * route_.GetCount(), L' ');
    std::int32_t total = 0;
    for (const auto& entry : store->Index<CCSClass>()) {
        if (canceled_) break;
        CCSClass& subclass = *entry.item;
        // On a superclass cycle a class names itself among its ancestors; it is still no subclass of itself.
        if (&subclass == &item || IsPassedOver(subclass, noHitSubClasses_) ||
            !subclass.IsSubClassOf(item.GetName(), options.maxSubClassDepth)) {
            continue;
        }
        CVXBXRModule::Instance().LogMessage(LogSeverity::Progress, L"%ls    Searching Sub Class: %ls\n", indent,
                                            subclass.GetName());
        // With its own flag, a subclass cut short by the depth limit does not keep the others from
        // being remembered.
        bool localNotAll = false;
        bool cycle = false;
        const std::int32_t found = VisitLocalAttributes(item, subclass, subclass, list, true, localNotAll, cycle);
        total += found;
        if (localNotAll) notAll = true;
        if (found == 0 && !cycle && !localNotAll) noHitSubClasses_.insert(&subclass);
    }
    return total;
}

std::int32_t AttributeSearchState::VisitClassAttribute(const CCSBase& nameItem, CCSClass& item,
                                                       CCSClassAttribute& attribute, CFindInfo& list,
                                                       bool throughSubclass, bool& notAll)
{
    if (!Step()) return 0;
    std::int32_t found = 0;
    if (textCriteria.MatchClassAttribute(attribute) && typeCriteria.MatchClassAttribute(attribute)) {
        const CCSClass* owner = attribute.IsRoleAttribute()
                                    ? attribute.GetAssociation()->GetRoleOwnerClass(attribute.GetRoleIndex())
                                    : attribute.GetOwnerClass();
        // Through a subclass, item is that subclass, so the hit is listed under it and not under
        // the class the search came from.
        const CCSBase& start = throughSubclass ? static_cast<const CCSBase&>(item) : nameItem;
        RecordHit(list, ItemAttribute, start, owner != nullptr ? owner->GetName() : nullptr, attribute.GetName());
        found = 1;
    }
    // A role attribute is of type Object too.
    if (!options.searchSubObjects || attribute.GetDataType() != AttributeTypeObject) return found;
    return FollowClassAttribute(nameItem, item, attribute, list, throughSubclass, notAll, found);
}

std::int32_t AttributeSearchState::FollowClassAttribute(const CCSBase& nameItem, CCSClass& item,
                                                        CCSClassAttribute& attribute, CFindInfo& list,
                                                        bool throughSubclass, bool& notAll, std::int32_t found)
{
    CCSClass* type = attribute.GetTypeClass();
    if (type == nullptr || vx::EqualNoCase(type->GetNameString().view(), CCSClass::kGenericClassName)) return found;
    if (attribute.IsRoleAttribute() && !options.includeAssociations) return found;
    if (AtDepthLimit(notAll) || noHitSubObjectTypes_.contains(type)) return found;
    // Refuses a type that is on the route or is a superclass of a class reached there. An
    // attribute that matched itself still returns its 1, which already keeps the class from being
    // remembered as empty; with found 0 the answer is -1.
    if (IsOnRoute(*type) || RouteReachesSubClassOf(*type)) return found == 0 ? -1 : found;

    CRouteSegment& segment = PushSegment(attribute.GetName(), item);
    if (throughSubclass) {
        // The segment also says which subclass the attribute came from: for a subclass Valve it
        // holds "Class" and "=Valve".
        segment.lhs.Assign(L"Class");
        segment.rhs = OwnedString(L"=" + std::wstring(item.GetNameString().view()));
    }
    segment.reachedClass = &item;
    segment.reachedAttribute = &attribute;
    bool localNotAll = false;
    const CCSBase& nameOfSearch = throughSubclass ? static_cast<const CCSBase&>(item) : nameItem;
    // Subclasses of the type are searched only when the attribute was reached through a subclass;
    // SearchClass visits its own list with throughSubclass false.
    const std::int32_t count = SearchClass(nameOfSearch, *type, list, throughSubclass, localNotAll);
    PopSegment();
    return TallySubObject(*type, count, localNotAll, notAll, found);
}
