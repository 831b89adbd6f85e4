#pragma once

#include "classstore/csclass.h"
#include "globalinclude/binarysearch.h"
#include "platform/nocase.h"

#include <algorithm>
#include <cstddef>
#include <vector>

// The walk behind CCSClass::GetInheritanceList, with the lookup of a class by
// name given: the store's index for single questions, a table made once for
// a whole check.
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
    const std::vector<COMClass*>* definitions_;
    std::size_t definition_ = 0;
    std::size_t next_ = 0;
};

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

} // namespace inheritance
