#pragma once

#include "platform/dispatch.h"

#include <string>
#include <string_view>

// The words of the type description, for documents and the type description
// that is written from the tables.
namespace vx::com {

// "method", "propget" or "propput".
std::wstring_view MemberKindName(MemberKind kind);

// "long", "int", "BSTR", "VARIANT", "SAFEARRAY(VARIANT)", "VARIANT_BOOL", or
// the name of the interface.
std::wstring_view ParamTypeName(const DispatchType& type);

// One entry as the type description writes it, e.g.
// [id(0x60020001), propget, helpstring("Get Name")] HRESULT Name([out, retval] BSTR* pbstrName)
std::wstring DescribeMember(const DispatchMember& member);

} // namespace vx::com
