#pragma once

#include "platform/errorinfo.h"
#include "platform/hresult.h"
#include "platform/unknown.h"

#include <utility>

namespace vx::com {

// A failed COM-style call raised as a C++ exception: the HRESULT and, when the
// callee left one, its error info. The method frame translates it back into a
// result and an error text.
class ComError {
public:
    explicit ComError(HRESULT hr, ComPtr<IErrorInfo> info = nullptr) : hr_(hr), info_(std::move(info)) {}

    [[nodiscard]] HRESULT Error() const { return hr_; }
    const ComPtr<IErrorInfo>& ErrorInfo() const { return info_; }

private:
    HRESULT hr_;
    ComPtr<IErrorInfo> info_;
};

} // namespace vx::com
