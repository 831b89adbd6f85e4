#include "classstore/classlookup.h"

#include "classstore/csclass.h"
#include "classstore/vxclassstore.h"
#include "globalinclude/ownedstring.h"
#include "platform/hashnocase.h"
#include "platform/nocase.h"

namespace {

const ClassLookup* inForce = nullptr;

std::size_t TableSizeFor(std::size_t count)
{
    std::size_t size = 16;
    while (size < 2 * count) size *= 2;
    return size;
}

} // namespace

ClassLookup::ClassLookup(const CVXClassStore& store) : store_(store)
{
    const auto& index = store.Index<CCSClass>();
    slots_.resize(TableSizeFor(index.size()));
    bool unnamedSeen = false;
    for (const auto& entry : index) {
        if (entry.name.IsNull()) {
            if (!unnamedSeen) unnamed_ = entry.item.get();
            unnamedSeen = true;
            continue;
        }
        const std::uint64_t hash = vx::HashNoCase(entry.name.view());
        Slot& slot = slots_[SlotOf(entry.name.view(), hash)];
        if (slot.name != nullptr) continue;
        slot = {hash, &entry.name, entry.item.get()};
    }
}

std::size_t ClassLookup::SlotOf(std::wstring_view name, std::uint64_t hash) const
{
    const std::size_t mask = slots_.size() - 1;
    std::size_t at = hash & mask;
    while (slots_[at].name != nullptr && !(slots_[at].hash == hash && vx::EqualNoCase(slots_[at].name->view(), name))) {
        at = (at + 1) & mask;
    }
    return at;
}

CCSClass* ClassLookup::Find(const wchar_t* name) const
{
    if (name == nullptr) return unnamed_;
    const std::wstring_view key(name);
    return slots_[SlotOf(key, vx::HashNoCase(key))].item;
}

ScopedClassLookup::ScopedClassLookup(const CVXClassStore& store) : lookup_(store), previous_(inForce)
{
    inForce = &lookup_;
}

ScopedClassLookup::~ScopedClassLookup() { inForce = previous_; }

CCSClass* FindClassForCheck(const CVXClassStore& store, const wchar_t* name)
{
    if (inForce != nullptr && &inForce->Store() == &store) return inForce->Find(name);
    return store.FindClass(name);
}
