/*
 * Searches class views and composite views for matching attributes. A class view is walked
 * recursively: SearchClassView visits its attributes, and FollowClassViewAttribute pushes a route
 * segment and searches the referenced view in turn, with counts and the -1 for a cycle handled as
 * in the class search. A composite view is a flat list whose attributes are tested but not
 * followed. Both kinds share the route, the cancel flag and the no-hit sets with the class search,
 * but have no inheritance or subclass step.
 */
#include "search/attributesearch/attributesearchstate.h"

#include "classstore/csclass.h"
#include "platform/nocase.h"
#include "viewsunits/csclassview.h"
#include "viewsunits/csclassviewattribute.h"
#include "viewsunits/cscompositeview.h"
#include "viewsunits/cscompositeviewattribute.h"

#include <vector>

std::int32_t AttributeSearchState::SearchClassView(const CCSBase& nameItem, CCSClassView& view, CFindInfo& list,
                                                   bool& notAll)
{
    LogSearchingRoute();
    if (canceled_ || IsPassedOver(view, noHitSearched_)) return 0;
    std::vector<CCSClassViewAttribute*> attributes;
    view.GetAttributes(attributes);
    std::int32_t total = 0;
    bool cycle = false;
    for (CCSClassViewAttribute* attribute : attributes) {
        const std::int32_t found = VisitClassViewAttribute(nameItem, view, *attribute, list, notAll);
        if (found < 0) cycle = true;
        if (found > 0) total += found;
        // Returning here keeps a view that was only partly visited out of the no-hit set.
        if (canceled_) return total;
    }
    // An empty result is kept only if it would hold on another route too: no attribute was refused
    // for a cycle and no depth limit was met.
    if (!cycle && total == 0 && !notAll) noHitSearched_.insert(&view);
    return total;
}

std::int32_t AttributeSearchState::VisitClassViewAttribute(const CCSBase& nameItem, CCSClassView& view,
                                                           CCSClassViewAttribute& attribute, CFindInfo& list,
                                                           bool& notAll)
{
    if (!Step()) return 0;
    std::int32_t found = 0;
    if (textCriteria.MatchClassViewAttribute(attribute) && typeCriteria.MatchClassViewAttribute(attribute)) {
        CCSClassView* holder = attribute.GetClassView();
        // A hidden view is replaced by the view at the top of its parents, so a hit deep inside
        // nested nodes is listed under that top view; the nodes in between show in the route.
        const CCSClassView* owner = holder != nullptr ? holder->GetTopParentView() : nullptr;
        RecordHit(list, ItemClassViewAttribute, nameItem, owner != nullptr ? owner->GetName() : nullptr,
                  attribute.GetName());
        found = 1;
    }
    return FollowClassViewAttribute(nameItem, view, attribute, list, notAll, found);
}

std::int32_t AttributeSearchState::FollowClassViewAttribute(const CCSBase& nameItem, CCSClassView& view,
                                                            CCSClassViewAttribute& attribute, CFindInfo& list,
                                                            bool& notAll, std::int32_t found)
{
    if (attribute.GetDataType() != AttributeTypeObject) return found;
    CCSClassView* referenced = attribute.GetReferencedClassView();
    // A node's hidden view is part of its parent and always searched, in a
    // library search too; other views only with the sub-objects option.
    if (referenced == nullptr || !(referenced->HasParentView() || options.searchSubObjects)) return found;
    // A reference to the generic class name, in any letter case, gives no particular view to
    // search.
    if (vx::EqualNoCase(referenced->GetNameString().view(), CCSClass::kGenericClassName)) return found;
    // The limit counts the hidden views of nodes as well: with a maximum of 1, a node's view is
    // searched, but a node inside it sets notAll.
    if (AtDepthLimit(notAll) || noHitSubObjectTypes_.contains(referenced)) return found;
    // Only the very same view counts as a cycle. An attribute that matched keeps its count of 1
    // instead of the -1.
    if (IsOnRoute(*referenced)) return found == 0 ? -1 : found;

    PushSegment(attribute.GetName(), view);
    bool localNotAll = false;
    // The start item is passed down unchanged, so nested hits stay listed under the view the
    // search began with. The separate flag tells TallySubObject whether this view alone was
    // searched in full.
    const std::int32_t count = SearchClassView(nameItem, *referenced, list, localNotAll);
    PopSegment();
    return TallySubObject(*referenced, count, localNotAll, notAll, found);
}

std::int32_t AttributeSearchState::SearchCompositeView(const CCSBase& nameItem, CCSCompositeView& view,
                                                       CFindInfo& list, bool& notAll)
{
    LogSearchingRoute();
    if (canceled_ || IsPassedOver(view, noHitSearched_)) return 0;
    std::vector<CCSCompositeViewAttribute*> attributes;
    view.GetAttributes(attributes);
    std::int32_t total = 0;
    for (CCSCompositeViewAttribute* attribute : attributes) {
        // Leaves the loop without returning, which is why the cancel flag is tested again before
        // the view is remembered as empty.
        if (!Step()) break;
        if (textCriteria.MatchCompositeViewAttribute(*attribute) &&
            typeCriteria.MatchCompositeViewAttribute(*attribute)) {
            RecordHit(list, ItemCompositeViewAttribute, nameItem, view.GetName(), attribute->GetName());
            ++total;
        }
    }
    if (total == 0 && !notAll && !canceled_) noHitSearched_.insert(&view);
    return total;
}
