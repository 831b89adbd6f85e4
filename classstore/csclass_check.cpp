#include "classstore/csclass.h"

#include "classstore/attributenamesakes.h"
#include "classstore/checkscope.h"
#include "classstore/classlookup.h"
#include "classstore/inheritancewalk.h"
#include "classstore/itemnamerules.h"
#include "classstore/vxclassstore.h"
#include "globalinclude/reportinfo.h"
#include "globalinclude/stringhelpers.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace {

CLocationObject LocationOf(const CCSClass& item)
{
    CLocationObject location;
    item.GetLocation(location);
    return location;
}

void PushSuperclasses(const CCSClass& item, const CVXClassStore& store, std::vector<const CCSClass*>& pending)
{
    for (const COMClass* definition : item.GetDefinitions()) {
        for (const OwnedString& name : definition->Superclasses) {
            if (const CCSClass* next = FindClassForCheck(store, name.c_str())) pending.push_back(next);
        }
    }
}

// Whether the superclass links lead from the pending classes to the target,
// the pending classes themselves included. Each class is entered once, so
// cycles that do not pass through the target end the walk.
bool Reaches(std::vector<const CCSClass*> pending, const CCSClass& target, const CVXClassStore& store)
{
    std::vector<const CCSClass*> visited;
    while (!pending.empty()) {
        const CCSClass* current = pending.back();
        pending.pop_back();
        if (current == &target) return true;
        if (std::find(visited.begin(), visited.end(), current) != visited.end()) continue;
        visited.push_back(current);
        PushSuperclasses(*current, store, pending);
    }
    return false;
}

// Whether any superclass reaches the class again. When none does, no
// superclass's inheritance list can hold the class, the generic class aside:
// one walk then answers for all superclasses, where building each one's list
// and walking from it cost as much again for each.
bool IsOnSuperclassCycle(const CCSClass& item, const CVXClassStore& store)
{
    std::vector<const CCSClass*> superclasses;
    PushSuperclasses(item, store, superclasses);
    return Reaches(std::move(superclasses), item, store);
}

// The places after the first where the class stands in the superclass's
// inheritance list.
std::size_t LaterPlacesInInheritance(const CCSClass& superclass, const CCSClass& self)
{
    std::vector<CCSClass*> inheritance;
    superclass.GetInheritanceList(inheritance);
    if (inheritance.empty()) return 0;
    return static_cast<std::size_t>(std::count(inheritance.begin() + 1, inheritance.end(), &self));
}

// How often the class is reported as its own superclass through this one.
std::size_t CircularPlaces(const CCSClass& superclass, const CCSClass& self, const CVXClassStore& store)
{
    std::size_t places = LaterPlacesInInheritance(superclass, self);
    // The inheritance list moves a class met again to its end, which hides
    // a class naming itself and two classes naming each other.
    if (places == 0 && Reaches({&superclass}, self, store)) places = 1;
    return places;
}

bool IsDisplayableType(const CCSClassAttribute& attribute)
{
    const AttributeType type = attribute.GetDataType();
    if (!attribute.IsRoleAttribute() && (type == AttributeTypeString || type == AttributeTypeEnumeration)) return true;
    return type == AttributeTypeInteger;
}

// The first attribute of the name in the class's whole list, as FindAttribute
// finds it: the own and then the role attributes of each class of the
// inheritance list.
const CCSClassAttribute* FindInList(const std::vector<CCSClass*>& inheritance, const wchar_t* name)
{
    const auto named = [name](const std::unique_ptr<CCSClassAttribute>& item) { return StringEqualNoCase(item->GetName(), name); };
    for (const CCSClass* holder : inheritance) {
        for (const auto* attributes : {&holder->GetOwnAttributes(), &holder->GetRoleAttributes()}) {
            const auto found = std::find_if(attributes->begin(), attributes->end(), named);
            if (found != attributes->end()) return found->get();
        }
    }
    return nullptr;
}

void CheckDisplayNameAttribute(const CCSClass& item, CReportInfo& list, const std::vector<CCSClass*>& inheritance)
{
    const wchar_t* name = item.GetDisplayNameAttribute();
    if (IsEmptyText(name)) return;
    const CLocationObject location = LocationOf(item);
    const CCSClassAttribute* attribute = FindInList(inheritance, name);
    if (attribute == nullptr) {
        list.AddReport(CheckMessageId::DisplayNameAttributeMissing, location, item.GetName(), name);
        return;
    }
    if (!attribute->IsSingleValued()) list.AddReport(CheckMessageId::DisplayNameAttributeNotScalar, location, item.GetName(), name);
    if (!IsDisplayableType(*attribute)) list.AddReport(CheckMessageId::DisplayNameAttributeWrongType, location, item.GetName(), name);
    if (!attribute->IsCaseFixed()) list.AddReport(CheckMessageId::DisplayNameAttributeNotCaseFixed, location, item.GetName(), name);
}

// superclassAt(number, name) answers the class of superclass name number
// so-and-so of the class, counted over all its definitions.
template <class SuperclassAt>
void CheckSuperclasses(const CCSClass& item, CReportInfo& list, bool mayBeCircular, const SuperclassAt& superclassAt)
{
    const CVXClassStore* store = item.GetClassStore();
    std::size_t number = 0;
    for (const COMClass* definition : item.GetDefinitions()) {
        for (const OwnedString& name : definition->Superclasses) {
            const CCSClass* superclass = superclassAt(number++, name);
            if (superclass == nullptr) {
                list.AddReport(CheckMessageId::SuperclassMissing, LocationOf(item), name, name);
                continue;
            }
            const std::size_t places = mayBeCircular ? CircularPlaces(*superclass, item, *store) : 0;
            for (std::size_t i = 0; i < places; ++i) {
                list.AddReport(CheckMessageId::SuperclassCircular, LocationOf(item), item.GetName(), name);
            }
        }
    }
}

// What the check of one class gathers, kept from class to class so that a
// store's check allocates for its largest class rather than for each one.
struct ClassCheckBuffers {
    inheritance::PlaceWalk walk;
    // Whether walk holds the places of the inheritance list, and the class's place.
    bool fromPlaces = false;
    std::uint32_t place = ClassLookup::kNone;
    std::vector<CCSClass*> inheritance;
    AttributeNamesakes namesakes;
};

ClassCheckBuffers& Buffers()
{
    thread_local ClassCheckBuffers buffers;
    return buffers;
}

// The inheritance list from the places of the check's class lookup; false
// when the lookup cannot answer for the class.
bool BuildFromPlaces(const CCSClass& item, const ClassLookup& lookup, ClassCheckBuffers& buffers, bool& mayBeCircular)
{
    const std::uint32_t place = lookup.PlaceOf(item.GetNameString());
    if (lookup.ClassAt(place) != &item) return false;
    buffers.place = place;
    if (!inheritance::BuildPlaceList(lookup, place, lookup.GenericPlace(), buffers.walk)) return false;
    buffers.inheritance.clear();
    for (const std::uint32_t at : buffers.walk.list) buffers.inheritance.push_back(lookup.ClassAt(at));
    mayBeCircular = place == lookup.GenericPlace() || buffers.walk.reachesItself;
    return true;
}

// The class's inheritance list into the buffers, and whether a superclass's
// inheritance list may hold the class. Only a class on a cycle, or the generic
// class that ends every list, can stand there.
bool BuildInheritance(const CCSClass& item, ClassCheckBuffers& buffers)
{
    const CVXClassStore* store = item.GetClassStore();
    buffers.fromPlaces = false;
    if (store == nullptr) {
        item.GetInheritanceList(buffers.inheritance);
        return false;
    }
    bool mayBeCircular = false;
    const ClassLookup* lookup = ClassLookupFor(*store);
    buffers.fromPlaces = lookup != nullptr && BuildFromPlaces(item, *lookup, buffers, mayBeCircular);
    if (buffers.fromPlaces) return mayBeCircular;
    inheritance::BuildList(item, buffers.inheritance, [store](const wchar_t* name) { return FindClassForCheck(*store, name); });
    return FindClassForCheck(*store, CCSClass::kGenericClassName) == &item || IsOnSuperclassCycle(item, *store);
}

} // namespace

void CCSClass::Check(CReportInfo& list, bool showWarnings, const COMVXClassLibrary* library, bool force) const
{
    ClassCheckBuffers& buffers = Buffers();
    const bool mayBeCircular = BuildInheritance(*this, buffers);
    if (IsInCheckScope(GetDefinitions(), library, force)) {
        std::wstring error;
        if (!ValidateItemName(GetName(), error)) list.AddReport(CheckMessageId::InvalidName, LocationOf(*this), GetName(), error);
        CheckDisplayNameAttribute(*this, list, buffers.inheritance);
    }
    if (buffers.fromPlaces) {
        const ClassLookup& lookup = *ClassLookupFor(*store_);
        const auto superclasses = lookup.SuperclassesAt(buffers.place);
        CheckSuperclasses(*this, list, mayBeCircular,
                          [&](std::size_t number, const OwnedString&) { return lookup.ClassAt(superclasses[number]); });
        buffers.namesakes.Collect(*this, lookup, buffers.place, buffers.walk.list);
    } else {
        CheckSuperclasses(*this, list, mayBeCircular, [this](std::size_t, const OwnedString& name) {
            return store_ != nullptr ? FindClassForCheck(*store_, name.c_str()) : nullptr;
        });
        buffers.namesakes.Collect(*this, buffers.inheritance);
    }
    for (std::size_t i = 0; i < GetOwnAttributes().size(); ++i) {
        GetOwnAttributes()[i]->Check(list, showWarnings, library, force, buffers.namesakes.Of(i));
    }
}
