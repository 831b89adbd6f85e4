/*
 * Holds the error details that travel beside an HRESULT. CreateErrorInfo wraps a set of fields in
 * a counted object, SetErrorInfo parks it in a per-thread slot, and GetErrorInfo moves it out
 * again.
 */
#include "platform/errorinfo.h"

#include <utility>

namespace vx::com {

namespace {

class ErrorInfoObject final : public RefCounted<IErrorInfo> {
public:
    explicit ErrorInfoObject(ErrorInfoFields fields) : fields_(std::move(fields)) {}

    [[nodiscard]] HRESULT QueryInterface(const Guid& iid, void** out) override
    {
        if (out == nullptr) return E_POINTER;
        if (iid == IErrorInfo::kIID || iid == kIID_IUnknown) {
            // The reference added here belongs to the caller, who must release it.
            AddRef();
            *out = static_cast<IErrorInfo*>(this);
            return S_OK;
        }
        *out = nullptr;
        return E_NOINTERFACE;
    }

    Guid GetGUID() const override { return fields_.guid; }
    Bstr GetSource() const override { return fields_.source; }
    Bstr GetDescription() const override { return fields_.description; }
    Bstr GetHelpFile() const override { return fields_.helpFile; }
    std::uint32_t GetHelpContext() const override { return fields_.helpContext; }

private:
    ErrorInfoFields fields_;
};

// Each thread has its own slot, so an error set on one thread can't be picked up on another.
thread_local ComPtr<IErrorInfo> threadErrorInfo;

} // namespace

ComPtr<IErrorInfo> CreateErrorInfo(ErrorInfoFields fields)
{
    return ComPtr<IErrorInfo>(new ErrorInfoObject(std::move(fields)));
}

void SetErrorInfo(ComPtr<IErrorInfo> info) { threadErrorInfo = std::move(info); }

// Taking empties the slot, so a second call without a new SetErrorInfo returns null.
ComPtr<IErrorInfo> GetErrorInfo() { return std::exchange(threadErrorInfo, nullptr); }

} // namespace vx::com
