#pragma once

#include "classstore/csclass.h"
#include "globalinclude/binarysearch.h"
#include "platform/nocase.h"
#include "platform/prefetch.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

// The walk behind CCSClass::GetInheritanceList, with the lookup of a class by
// name given: the store's index for single questions, a table made once for
// a whole check. A check also walks the places of that table, reading no names.
namespace inheritance {

// As StringEqualNoCase, with the lengths known: two nulls are equal, a null
// equals no text.
inline bool HasName(const CCSClass& item, const NullableText& name)
{
    const OwnedString& own = item.GetNameString();
    if (own.IsNull() || !name) return own.IsNull() && !name;
    return vx::EqualNoCase(own.view(), *name);
}

// Moves the class to the end of the list when the list holds a class of the
// name; false when it holds none.
inline bool MoveToEnd(std::vector<CCSClass*>& list, const wchar_t* name)
{
    const NullableText key = ToNullable(name);
    const auto at = std::find_if(list.begin(), list.end(), [&key](const CCSClass* item) { return HasName(*item, key); });
    if (at == list.end()) return false;
    std::rotate(at, at + 1, list.end());
    return true;
}

// The superclass names of a class, read in place one at a time: a copy of
// them for each class met cost an allocation apiece.
class SuperclassNames {
public:
    explicit SuperclassNames(const CCSClass& item) : definitions_(&item.GetDefinitions()) {}

    // The next name, or null after the last.
    const OwnedString* Next()
    {
        for (; definition_ < definitions_->size(); ++definition_, next_ = 0) {
            const auto& names = (*definitions_)[definition_]->Superclasses;
            if (next_ < names.size()) return &names[next_++];
        }
        return nullptr;
    }

private:
    const ItemDefinitionList<COMClass>* definitions_;
    std::size_t definition_ = 0;
    std::size_t next_ = 0;
};

// Read-ahead of what SuperclassNames reads first of a class, in the order it
// reads it: the class, its first definition, that definition's names, the
// first name's text. Each stage reads what the stage before asked for, so a
// run of classes asks for one stage of all of them before the next, and their
// waits overlap where a walk of one class after another waits for each read.
namespace superclassreadahead {

inline const COMClass* FirstDefinition(const CCSClass& item)
{
    const auto& definitions = item.GetDefinitions();
    return definitions.empty() ? nullptr : definitions[0];
}

inline void AskItem(const CCSClass& item) { vx::PrefetchLine(&item.GetDefinitions()); }

inline void AskDefinition(const CCSClass& item)
{
    if (const auto* definition = FirstDefinition(item)) vx::PrefetchLine(&definition->Superclasses);
}

inline void AskNames(const CCSClass& item)
{
    const auto* definition = FirstDefinition(item);
    if (definition != nullptr && definition->Superclasses.begin() != nullptr) {
        vx::PrefetchLine(definition->Superclasses.begin());
    }
}

// The first name's text, or null where there is none.
inline const wchar_t* FirstName(const CCSClass& item)
{
    const auto* definition = FirstDefinition(item);
    return definition == nullptr || definition->Superclasses.empty() ? nullptr
                                                                     : definition->Superclasses.begin()->c_str();
}

} // namespace superclassreadahead

// Depth first in the order of the names, with a stack of its own rather than
// recursion, so that a deep hierarchy cannot exhaust the call stack. Each class
// is appended once; a class met again only moves, so the walk ends on cycles.
template <class FindClass>
void AddToList(std::vector<CCSClass*>& list, const wchar_t* name, const FindClass& find)
{
    std::vector<SuperclassNames> stack;
    const auto visit = [&](const wchar_t* superclass) {
        if (MoveToEnd(list, superclass)) return;
        CCSClass* item = find(superclass);
        if (item == nullptr) return;
        list.push_back(item);
        stack.emplace_back(*item);
    };
    visit(name);
    while (!stack.empty()) {
        const OwnedString* next = stack.back().Next();
        if (next == nullptr) {
            stack.pop_back();
            continue;
        }
        visit(next->c_str());
    }
}

// The class, its superclasses depth first, and the generic class last; the
// generic class alone lists only itself.
template <class FindClass>
void BuildList(const CCSClass& item, std::vector<CCSClass*>& out, const FindClass& find)
{
    out.clear();
    // The list hands out the store's items, which are never const.
    out.push_back(const_cast<CCSClass*>(&item));
    if (HasName(item, ToNullable(CCSClass::kGenericClassName))) return;
    SuperclassNames names(item);
    while (const OwnedString* name = names.Next()) AddToList(out, name->c_str(), find);
    if (HasName(*out.back(), ToNullable(CCSClass::kGenericClassName))) return;
    if (CCSClass* generic = find(CCSClass::kGenericClassName)) out.push_back(generic);
}

// The walk of BuildList over the places of a check's class lookup, which has
// looked up every superclass name once. It holds while each class met is found
// by its own name, as a class then matches a name exactly when the lookup finds
// it for that name; it stops and answers false at a class that is not, and the
// caller walks by names instead. The buffers keep their room from class to class.
struct PlaceWalk {
    std::vector<std::uint32_t> list;
    std::vector<std::pair<std::uint32_t, std::size_t>> stack;
    // Whether a superclass link leads back to the class.
    bool reachesItself = false;
};

template <class Lookup>
bool BuildPlaceList(const Lookup& lookup, std::uint32_t place, std::uint32_t generic, PlaceWalk& walk)
{
    std::vector<std::uint32_t>& list = walk.list;
    list.assign(1, place);
    walk.reachesItself = false;
    if (place == generic) return true;
    bool holds = true;
    const auto visit = [&](std::uint32_t next) {
        if (next == place) walk.reachesItself = true;
        const auto at = std::find(list.begin(), list.end(), next);
        if (at != list.end()) {
            std::rotate(at, at + 1, list.end());
            return;
        }
        if (lookup.ClassAt(next) == nullptr) return;
        holds = lookup.IsFoundByOwnName(next);
        if (!holds) return;
        list.push_back(next);
        walk.stack.emplace_back(next, 0);
    };
    for (const std::uint32_t superclass : lookup.SuperclassesAt(place)) {
        walk.stack.clear();
        visit(superclass);
        while (holds && !walk.stack.empty()) {
            const auto names = lookup.SuperclassesAt(walk.stack.back().first);
            const std::size_t next = walk.stack.back().second++;
            if (next == names.size()) {
                walk.stack.pop_back();
                continue;
            }
            visit(names[next]);
        }
        if (!holds) return false;
    }
    if (list.back() != generic && lookup.ClassAt(generic) != nullptr) list.push_back(generic);
    return true;
}

} // namespace inheritance
