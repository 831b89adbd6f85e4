#pragma once

#include "globalinclude/nameindex.h"
#include "globalinclude/ownedstring.h"
#include "globalinclude/stringpairmap.h"
#include "platform/bstr.h"

#include <string>
#include <utility>
#include <vector>

// Texts as the tests compare them: every kind of string the model holds turned
// into a std::wstring, and lists of them into vectors. A null text shows as
// "<null>", so an expectation tells it from an empty one. For the tests of
// globalinclude/ and the layers above it.
namespace vxtest {

inline std::wstring Text(const wchar_t* text) { return text != nullptr ? std::wstring(text) : L"<null>"; }
inline std::wstring Text(const OwnedString& text) { return text.IsNull() ? L"<null>" : std::wstring(text.view()); }
inline std::wstring Text(const vx::com::Bstr& text) { return text.IsNull() ? L"<null>" : std::wstring(text.View()); }

// The texts of a list or set of strings, in its order.
template <class Strings>
std::vector<std::wstring> Texts(const Strings& strings)
{
    std::vector<std::wstring> texts;
    for (const auto& text : strings) texts.push_back(Text(text));
    return texts;
}

// The names under which an index files its items, in its order.
template <class Item>
std::vector<std::wstring> IndexNames(const NameIndex<Item>& index)
{
    std::vector<std::wstring> names;
    for (const NameIndexEntry<Item>& entry : index) names.push_back(Text(entry.name));
    return names;
}

// The names of class store items, in the order of the list.
template <class Items>
std::vector<std::wstring> ItemNames(const Items& items)
{
    std::vector<std::wstring> names;
    for (const auto& item : items) names.push_back(Text(item->GetName()));
    return names;
}

// The Name of each definition or library of the list, in its order.
template <class Definitions>
std::vector<std::wstring> DefinitionNames(const Definitions& definitions)
{
    std::vector<std::wstring> names;
    for (const auto& definition : definitions) names.push_back(Text(definition->Name));
    return names;
}

using TextPairs = std::vector<std::pair<std::wstring, std::wstring>>;

// The name and value of each pair, in the map's order.
inline TextPairs PairsOf(const StringPairMap& map)
{
    TextPairs pairs;
    for (const StringPair& pair : map) pairs.emplace_back(Text(pair.name), Text(pair.value));
    return pairs;
}

// "name=value" for each pair, in the map's order.
inline std::vector<std::wstring> CustomProperties(const StringPairMap& map)
{
    std::vector<std::wstring> pairs;
    for (const StringPair& pair : map) pairs.push_back(Text(pair.name) + L"=" + Text(pair.value));
    return pairs;
}

template <class Item>
std::vector<std::wstring> CustomProperties(const Item& item)
{
    StringPairMap map;
    item.GetCustomProperties(map);
    return CustomProperties(map);
}

} // namespace vxtest
