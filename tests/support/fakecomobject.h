#pragma once

#include "platform/unknown.h"
#include "platform/vartype.h"

#include <cstdint>

namespace vxtest {

// A counted object for tests: answers IUnknown, and IDispatch when asked to,
// and tells how many references are held on it.
class FakeComObject : public vx::com::RefCounted<vx::com::IUnknownBase> {
public:
    explicit FakeComObject(bool dispatch = true) : dispatch_(dispatch) {}

    HRESULT QueryInterface(const vx::com::Guid& iid, void** out) override
    {
        if (out == nullptr) return E_POINTER;
        *out = nullptr;
        if (!(iid == vx::com::kIID_IUnknown) && !(dispatch_ && iid == vx::com::kIID_IDispatch)) return E_NOINTERFACE;
        AddRef();
        *out = static_cast<vx::com::IUnknownBase*>(this);
        return S_OK;
    }

    std::uint32_t References()
    {
        AddRef();
        return Release();
    }

private:
    bool dispatch_;
};

} // namespace vxtest
