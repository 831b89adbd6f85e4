/*
 * Asks an object for its dispatch face and copies the name out of that face's dispatch table.
 */
#include "platform/dispatchinterfacenamer.h"

#include "platform/dispatch.h"

namespace vx::com {

std::wstring DispatchInterfaceNamer::InterfaceName(IUnknownBase& object) const
{
    const ComPtr<IDispatchBase> face = QueryDispatch(object);
    if (!face) return {};
    return std::wstring(face->GetDispatchTable().name);
}

} // namespace vx::com
