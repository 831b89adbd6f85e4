/*
 * Holds the entry points and the machinery the class, view and library searches share: the cancel
 * check, the route, the depth limit and the recording of hits. route_ and segmentItems_ form one
 * stack in two parts, the path to show and the items that detect a cycle, and only PushSegment and
 * PopSegment may change their length. Items are compared by address throughout.
 */
#include "search/attributesearch/attributesearchstate.h"

#include "classstore/csclass.h"
#include "globalinclude/findinfo.h"
#include "globalinclude/textref.h"
#include "globalinclude/vxbxrmodule.h"
#include "platform/nocase.h"
#include "search/attributesearch/routepathtext.h"
#include "viewsunits/csclassview.h"
#include "viewsunits/cscompositeview.h"

#include <algorithm>
#include <string>
#include <utility>

AttributeSearchState::AttributeSearchState(SearchPump pump) : pump_(std::move(pump)) {}

void AttributeSearchState::SetPump(SearchPump pump) { pump_ = std::move(pump); }

void AttributeSearchState::SearchFromClass(CCSClass& item, CFindInfo& list, bool& notAll)
{
    SearchClass(item, item, list, options.searchSubClasses, notAll);
}

void AttributeSearchState::SearchFromClassView(CCSClassView& view, CFindInfo& list, bool& notAll)
{
    SearchClassView(view, view, list, notAll);
}

void AttributeSearchState::SearchFromCompositeView(CCSCompositeView& view, CFindInfo& list, bool& notAll)
{
    SearchCompositeView(view, view, list, notAll);
}

bool AttributeSearchState::Step()
{
    if (canceled_) return false;
    // The pump may set canceled_ while it runs, through Cancel or the reference from CancelFlag,
    // so the flag is read again afterwards.
    pump_.Step();
    return !canceled_;
}

void AttributeSearchState::LogSearchingRoute() const
{
    // The path is built only for a line that is shown: a large library visits tens of thousands of classes.
    if (route_.GetCount() == 0 && !options.logEmptyRoutes) return;
    CVXBXRModule& module = CVXBXRModule::Instance();
    if (module.IsLogged(LogSeverity::Progress)) {
        module.LogMessage(LogSeverity::Progress, L"Searching route: %ls\n", RoutePathText(route_));
    }
}

// The caller chooses the second set because the two kinds of empty result differ: noHitSubClasses_
// holds classes whose local attributes were visited as a subclass, noHitSearched_ items searched
// in their own right.
bool AttributeSearchState::IsPassedOver(const CCSBase& item, const ItemSet& noHit) const
{
    return noHitSubObjectTypes_.contains(&item) || noHit.contains(&item) || IsOnRoute(item);
}

bool AttributeSearchState::IsOnRoute(const CCSBase& item) const
{
    return std::find(segmentItems_.begin(), segmentItems_.end(), &item) != segmentItems_.end();
}

bool AttributeSearchState::RouteReachesSubClassOf(const CCSClass& item) const
{
    // A depth of 0 accepts a subclass at any distance. Segments without a reachedClass are
    // skipped; FollowClassAttribute fills it in.
    for (std::size_t position = 0; position < route_.GetCount(); ++position) {
        const CCSClass* segmentClass = route_[position].reachedClass;
        if (segmentClass != nullptr && segmentClass->IsSubClassOf(item.GetName(), 0)) return true;
    }
    return false;
}

bool AttributeSearchState::AtDepthLimit(bool& notAll) const
{
    // A negative maximum is treated as 0, no limit. With a maximum of 2, an attribute may be
    // followed from a route of 0 or 1 segments; from 2 segments the next would be the third, so
    // notAll is set.
    const auto maximum = static_cast<std::size_t>(std::max(options.maxSubObjectDepth, 0));
    if (maximum == 0 || route_.GetCount() + 1 <= maximum) return false;
    notAll = true;
    return true;
}

std::int32_t AttributeSearchState::TallySubObject(const CCSBase& type, std::int32_t count, bool typeNotAll,
                                                  bool& notAll, std::int32_t found)
{
    // With found 1 for the attribute itself and a count of 2 below it, the result is 3. An empty
    // result cut short by the depth limit only passes the flag on, since a shorter route might
    // still find something there.
    if (count > 0) found += count;
    if (typeNotAll) {
        notAll = true;
    } else if (count == 0) {
        noHitSubObjectTypes_.insert(&type);
    }
    return found;
}

CRouteSegment& AttributeSearchState::PushSegment(const wchar_t* name, const CCSBase& item)
{
    CRouteSegment& segment = route_.InsertSegmentAt(route_.GetCount());
    segment.name.Assign(name);
    segmentItems_.push_back(&item);
    return segment;
}

// Needs a matching PushSegment before it; both halves of the stack lose their last entry together.
void AttributeSearchState::PopSegment()
{
    route_.RemoveSegmentAt(route_.GetCount() - 1);
    segmentItems_.pop_back();
}

void AttributeSearchState::RecordHit(CFindInfo& list, std::int32_t kind, const CCSBase& start,
                                     const wchar_t* ownerName, const wchar_t* attributeName) const
{
    const std::wstring_view startName = TextRef(start.GetName()).view();
    const std::wstring_view owner = TextRef(ownerName).view();
    const std::wstring_view attribute = TextRef(attributeName).view();
    std::wstring path = RoutePathText(route_);
    // A hit on the start item itself has an empty route, and its path is then the bare attribute
    // name without a leading dot.
    if (!path.empty()) path += L'.';
    path += attribute;
    // The start is named separately only when it is not the owner: start Order and owner order
    // give order::Price, while owner Item gives Order::Item::Price.
    const std::wstring entryName = vx::EqualNoCase(owner, startName)
                                       ? vx::Format(L"%ls::%ls", owner, attribute)
                                       : vx::Format(L"%ls::%ls::%ls", startName, owner, attribute);
    list.AddFound(CLocationObject{kind, std::wstring(startName), path, 0}, entryName, path, kind);
    CVXBXRModule::Instance().LogMessage(LogSeverity::Detail, L"    Matched attribute %ls\n", path);
}
