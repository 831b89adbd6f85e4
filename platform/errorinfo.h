#pragma once

#include "platform/bstr.h"
#include "platform/guid.h"
#include "platform/hresult.h"
#include "platform/unknown.h"

#include <cstdint>

namespace vx::com {

// The description of a failure that travels beside its HRESULT: what went wrong
// (description), who reported it (source), the interface it concerns (guid) and
// where help on it lives (help file and context).
class IErrorInfo : public IUnknownBase {
public:
    static constexpr Guid kIID{0x14CE025B, 0x1369, 0x47CD, {0x97, 0xE4, 0x85, 0x23, 0xB1, 0x85, 0x77, 0xB7}};

    virtual Guid GetGUID() const = 0;
    virtual Bstr GetSource() const = 0;
    virtual Bstr GetDescription() const = 0;
    virtual Bstr GetHelpFile() const = 0;
    virtual std::uint32_t GetHelpContext() const = 0;
};

struct ErrorInfoFields {
    Bstr description;
    Bstr source;
    Guid guid;
    Bstr helpFile;
    std::uint32_t helpContext = 0;
};

// Makes an error-info object. Its fields are fixed at creation, so an object
// shared between records and the thread slot never changes under them. Running
// out of memory throws std::bad_alloc.
ComPtr<IErrorInfo> CreateErrorInfo(ErrorInfoFields fields);

// The calling thread's error-info slot. SetErrorInfo replaces what it holds
// (null empties it); GetErrorInfo takes the object and leaves the slot empty.
void SetErrorInfo(ComPtr<IErrorInfo> info);
ComPtr<IErrorInfo> GetErrorInfo();

} // namespace vx::com
