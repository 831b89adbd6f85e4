/*
 * Keeps two maps in step: from handle to held object, and from identity pointer back to handle.
 * HandOut adds to both or raises a count, Release removes from both at the last reference, and the
 * lookups go by handle. An entry keeps its identity object alive, so the pointer used as a key
 * cannot come to mean another object while it is in the map.
 */
#include "platform/wirehandletable.h"

#include "platform/format.h"

#include <iterator>
#include <utility>

namespace vx::com {
namespace {

// What the object answers for IUnknown; the object itself when it answers nothing.
ComPtr<IUnknownBase> IdentityOf(IUnknownBase& object)
{
    void* identity = nullptr;
    if (Succeeded(object.QueryInterface(kIID_IUnknown, &identity)) && identity != nullptr) {
        return ComPtr<IUnknownBase>::Adopt(static_cast<IUnknownBase*>(identity));
    }
    return ComPtr<IUnknownBase>(&object);
}

} // namespace

WireHandleTable::WireHandleTable(const WireInterfaceNamer& namer) : namer_(namer) {}

WireHandleTable::~WireHandleTable() { ReleaseAll(); }

WireHandle WireHandleTable::HandOut(IUnknownBase& object)
{
    ComPtr<IUnknownBase> identity = IdentityOf(object);
    const auto known = handleOf_.find(identity.Get());
    if (known != handleOf_.end()) {
        // An object handed out twice has one handle with a count of 2, and the client must release
        // it twice.
        ++entries_.at(known->second).clientReferences;
        return known->second;
    }
    const WireHandle handle = next_++;
    // The name comes from the interface handed out first, not from the identity; later hand-outs
    // keep it.
    Entry entry{identity, namer_.InterfaceName(object), 1};
    handleOf_.emplace(identity.Get(), handle);
    entries_.emplace(handle, std::move(entry));
    return handle;
}

ComPtr<IUnknownBase> WireHandleTable::Find(WireHandle handle) const
{
    const auto entry = entries_.find(handle);
    return entry == entries_.end() ? nullptr : entry->second.object;
}

std::wstring WireHandleTable::HandleFault(WireHandle handle) const
{
    if (entries_.contains(handle)) return {};
    // With next_ at 5, a missing 3 was once given out and is gone, while 0 and 5 never were.
    if (handle >= 1 && handle < next_) return vx::Format(L"handle %d was released", handle);
    return vx::Format(L"unknown handle %d", handle);
}

std::wstring WireHandleTable::InterfaceName(WireHandle handle) const
{
    const auto entry = entries_.find(handle);
    return entry == entries_.end() ? std::wstring() : entry->second.interfaceName;
}

std::uint32_t WireHandleTable::ClientReferences(WireHandle handle) const
{
    const auto entry = entries_.find(handle);
    return entry == entries_.end() ? 0 : entry->second.clientReferences;
}

HRESULT WireHandleTable::Release(WireHandle handle)
{
    const auto entry = entries_.find(handle);
    if (entry == entries_.end()) return E_INVALIDARG;
    // A held entry's count is at least 1 here, so the unsigned decrement cannot wrap.
    if (--entry->second.clientReferences > 0) return S_OK;
    // Forget the handle before letting the object go, so that whatever its
    // destruction runs finds the table consistent.
    ComPtr<IUnknownBase> object = std::move(entry->second.object);
    handleOf_.erase(object.Get());
    entries_.erase(entry);
    object.Reset();
    return S_OK;
}

void WireHandleTable::ReleaseAll()
{
    std::map<WireHandle, Entry> held = std::move(entries_);
    // Both maps are emptied before the objects go, so code run by their destruction finds none of
    // the old handles. next_ stays as it is, which keeps old numbers from coming back.
    entries_.clear();
    handleOf_.clear();
    while (!held.empty()) held.erase(std::prev(held.end()));
}

} // namespace vx::com
