#pragma once

#include "platform/hresult.h"
#include "platform/unknown.h"

#include <cstdint>
#include <map>
#include <string>

namespace vx::com {

// The number by which the automation protocol names an object to its client.
using WireHandle = std::int64_t;

// Tells the protocol which automation interface an object answers, so that
// each object handed to the client carries its interface name.
class WireInterfaceNamer {
public:
    virtual ~WireInterfaceNamer() = default;
    // "" when the object has no name to give.
    virtual std::wstring InterfaceName(IUnknownBase& object) const = 0;
};

// The objects the client holds, by handle. An object is known by its identity
// (what it answers for IUnknown), so every interface of it gives the same
// handle for as long as the client holds it. Handles count up from 1 and are
// never reused: the first object handed out (the application, in the ready
// line) is 1. Each hand-out counts one client reference; the table keeps one
// reference of its own on the object until the client's count drops to zero.
class WireHandleTable {
public:
    explicit WireHandleTable(const WireInterfaceNamer& namer);
    ~WireHandleTable();
    WireHandleTable(const WireHandleTable&) = delete;
    WireHandleTable& operator=(const WireHandleTable&) = delete;

    // One more client reference on the object's handle, which is new when the
    // client holds no reference on the object.
    WireHandle HandOut(IUnknownBase& object);

    // The object behind a handle the client holds; null for any other number.
    ComPtr<IUnknownBase> Find(WireHandle handle) const;
    // Why a number is no handle the client holds ("unknown handle 7", "handle 7
    // was released"); "" for a handle it holds.
    std::wstring HandleFault(WireHandle handle) const;
    // The interface name given when the handle was made; "" when there was none.
    std::wstring InterfaceName(WireHandle handle) const;
    // The client references on a handle; 0 for a number the client does not hold.
    std::uint32_t ClientReferences(WireHandle handle) const;
    // How many handles the client holds.
    std::size_t Size() const { return entries_.size(); }

    // Drops one client reference; at the last one the table lets the object
    // go and forgets the handle. E_INVALIDARG for a handle the client does not hold.
    [[nodiscard]] HRESULT Release(WireHandle handle);
    // Drops every handle, the newest first, as at the end of the client's input.
    void ReleaseAll();

private:
    struct Entry {
        ComPtr<IUnknownBase> object;
        std::wstring interfaceName;
        std::uint32_t clientReferences = 0;
    };

    const WireInterfaceNamer& namer_;
    std::map<WireHandle, Entry> entries_;
    std::map<const IUnknownBase*, WireHandle> handleOf_;
    WireHandle next_ = 1;
};

} // namespace vx::com
