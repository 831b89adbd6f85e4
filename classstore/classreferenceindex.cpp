#include "classstore/classreferenceindex.h"

#include "globalinclude/ownedstring.h"
#include "platform/hashnocase.h"

#include <algorithm>
#include <utility>

namespace {

// The lowest bit tells the kinds apart, so that the subclasses of a class are
// not looked for among the classes whose attributes name it.
std::uint64_t Tagged(ClassReferenceIndex::Reference reference, std::uint64_t hash)
{
    return (hash & ~std::uint64_t{1}) | static_cast<std::uint64_t>(reference);
}

} // namespace

std::uint64_t ClassReferenceIndex::KeyOf(Reference reference, const wchar_t* name)
{
    return Tagged(reference, name != nullptr ? vx::HashNoCase(name) : 0);
}

std::uint64_t ClassReferenceIndex::KeyOf(Reference reference, const OwnedString& name)
{
    return Tagged(reference, name.IsNull() ? 0 : vx::HashNoCase(name.view()));
}

void ClassReferenceIndex::File(CCSClass& item, std::vector<std::uint64_t> keys)
{
    ++filings_;
    std::sort(keys.begin(), keys.end());
    keys.erase(std::unique(keys.begin(), keys.end()), keys.end());
    const auto filed = keysOf_.find(&item);
    if (filed != keysOf_.end()) {
        if (filed->second == keys) return;
        Unfile(item, filed->second);
    }
    if (keys.empty()) {
        if (filed != keysOf_.end()) keysOf_.erase(filed);
        return;
    }
    for (const std::uint64_t key : keys) classes_.TryEmplace(key).first->push_back(&item);
    keysOf_[&item] = std::move(keys);
}

void ClassReferenceIndex::Forget(const CCSClass& item)
{
    ++filings_;
    const auto filed = keysOf_.find(&item);
    if (filed == keysOf_.end()) return;
    Unfile(item, filed->second);
    keysOf_.erase(filed);
}

std::span<CCSClass* const> ClassReferenceIndex::Find(std::uint64_t key) const
{
    const std::vector<CCSClass*>* const found = classes_.Find(key);
    return found == nullptr ? std::span<CCSClass* const>() : std::span<CCSClass* const>(*found);
}

// Order within a key does not matter, so the last entry takes the place of the
// one that goes.
void ClassReferenceIndex::Unfile(const CCSClass& item, const std::vector<std::uint64_t>& keys)
{
    for (const std::uint64_t key : keys) {
        std::vector<CCSClass*>* const holders = classes_.Find(key);
        if (holders == nullptr) continue;
        const auto at = std::find(holders->begin(), holders->end(), &item);
        if (at == holders->end()) continue;
        *at = holders->back();
        holders->pop_back();
        if (holders->empty()) *holders = {};
    }
}
