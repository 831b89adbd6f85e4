#pragma once

#include "classstore/cocsinstances.h"
#include "classstore/ivxcsitem.h"
#include "globalinclude/vxcomexception.h"
#include "platform/classinfo.h"
#include "platform/dispatch.h"
#include "platform/guid.h"
#include "platform/hresult.h"
#include "platform/vartype.h"

#include <cstdint>
#include <new>

inline constexpr wchar_t kWrapperDisconnected[] = L"This object has been disconnected";
inline constexpr wchar_t kWrapperOutOfMemory[] = L"Out of memory creating a CS CoClass";
inline constexpr wchar_t kWrapperNoInterface[] = L"Invalid interface requested from CS CoClass";

// The automation wrapper of a merged item: the dual interface IDual first, so
// that it is also the object's IUnknown and IDispatch, then class info, error
// info support and the kind's internal interface IInternal. It holds its item
// without owning it; the item disconnects it when it dies or leaves the store,
// and from then on every call answers "This object has been disconnected".
// Wrapper is the kind's wrapper class, which declares static constexpr
// vx::com::ClassInfo kClassInfo.
template <class Wrapper, class Item, class IDual, class IInternal>
class CoCSItemT : public IDual,
                  public vx::com::IProvideClassInfo2Base,
                  public vx::com::ISupportErrorInfoBase,
                  public IInternal,
                  private CoCSInstances {
public:
    // A new wrapper of the item, answering for iid into out with one reference.
    [[nodiscard]] static HRESULT CreateInstance(Item* item, const vx::com::Guid& iid, void** out);

    [[nodiscard]] HRESULT QueryInterface(const vx::com::Guid& iid, void** out) final;
    std::uint32_t AddRef() final { return static_cast<std::uint32_t>(++refs_); }
    std::uint32_t Release() final;

    const vx::com::ClassInfo& GetClassInfo() const final { return Wrapper::kClassInfo; }
    [[nodiscard]] HRESULT InterfaceSupportsErrorInfo(const vx::com::Guid& iid) final
    {
        return iid == IDual::kIID ? S_OK : S_FALSE;
    }

    void Disconnect() final { item_ = nullptr; }
    bool IsConnected() const final { return item_ != nullptr; }
    CSItemType GetType() const final { return Connected().GetType(); }
    const wchar_t* GetName() const final { return Connected().GetName(); }
    vx::com::Guid GetGUID() const final { return Connected().GetGUID(); }

protected:
    CoCSItemT() = default;
    ~CoCSItemT() override = default;

    // The frame of every automation member: body(record) raises through the
    // record, whose result and error info the member answers with.
    template <class Body>
    [[nodiscard]] HRESULT Run(Body&& body)
    {
        VXComException record;
        return RunMethod(record, [&] { body(record); });
    }
    // The frame of a member that names itself: its null out-pointers and its
    // trace lines carry the name.
    template <class Body>
    [[nodiscard]] HRESULT Run(const wchar_t* methodName, Body&& body)
    {
        VXComException record;
        record.methodName = methodName;
        return RunMethod(record, [&] { body(record); });
    }
    // The item, or the disconnect error raised through the record.
    Item& Connected(VXComException& record) const
    {
        if (item_ == nullptr) ThrowVXComException(record, E_UNEXPECTED, kWrapperDisconnected);
        return *item_;
    }

private:
    Item& Connected() const
    {
        VXComException record;
        return Connected(record);
    }

    std::int32_t refs_ = 0;
    Item* item_ = nullptr;
};

template <class Wrapper, class Item, class IDual, class IInternal>
HRESULT CoCSItemT<Wrapper, Item, IDual, IInternal>::CreateInstance(Item* item, const vx::com::Guid& iid, void** out)
{
    VXComException record;
    return RunMethod(record, [&] {
        Wrapper* wrapper = new (std::nothrow) Wrapper();
        if (wrapper == nullptr) ThrowVXComException(record, E_OUTOFMEMORY, kWrapperOutOfMemory);
        wrapper->item_ = item;
        if (Failed(wrapper->QueryInterface(iid, out))) {
            delete wrapper;
            ThrowVXComException(record, E_NOINTERFACE, kWrapperNoInterface);
        }
    });
}

template <class Wrapper, class Item, class IDual, class IInternal>
HRESULT CoCSItemT<Wrapper, Item, IDual, IInternal>::QueryInterface(const vx::com::Guid& iid, void** out)
{
    if (out == nullptr) return E_POINTER;
    *out = nullptr;
    IInternal* internal = this;
    if (iid == IDual::kIID || iid == vx::com::kIID_IUnknown) {
        *out = static_cast<IDual*>(this);
    } else if (iid == IInternal::kIID) {
        *out = internal;
    } else if (iid == kIID_ivxCSItem) {
        *out = static_cast<ivxCSItem*>(internal);
    } else if (iid == kIID_ivxCSBase) {
        *out = static_cast<ivxCSBase*>(internal);
    } else if (iid == vx::com::kIID_IDispatch) {
        *out = static_cast<vx::com::IDispatchBase*>(this);
    } else if (!vx::com::QueryStandardFace(this, iid, out)) {
        return E_NOINTERFACE;
    }
    AddRef();
    return S_OK;
}

template <class Wrapper, class Item, class IDual, class IInternal>
std::uint32_t CoCSItemT<Wrapper, Item, IDual, IInternal>::Release()
{
    const std::int32_t left = --refs_;
    if (left == 0) delete static_cast<Wrapper*>(this);
    return static_cast<std::uint32_t>(left);
}
