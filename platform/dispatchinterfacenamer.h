#pragma once

#include "platform/unknown.h"
#include "platform/wirehandletable.h"

#include <string>

namespace vx::com {

// Names an object handed to a protocol client after the dual interface its
// IDispatch face answers with ("IBXRClass"); "" for an object without one.
class DispatchInterfaceNamer final : public WireInterfaceNamer {
public:
    std::wstring InterfaceName(IUnknownBase& object) const override;
};

} // namespace vx::com
