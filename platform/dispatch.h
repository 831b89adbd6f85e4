#pragma once

#include "platform/guid.h"
#include "platform/hresult.h"
#include "platform/unknown.h"
#include "platform/variant.h"
#include "platform/vartype.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

// Calling automation members by name. Every dual interface declares one table
// of its members, with the names, DISPIDs, kinds, parameters and help strings
// of its type description; callers in process, the protocol server and the
// type description all read that one table.
namespace vx::com {

using DISPID = std::int32_t;

enum class MemberKind : std::uint8_t { Method, PropGet, PropPut };

// The parameter types an automation member may declare.
enum class ParamType : std::uint8_t {
    Long,          // long: 32-bit integer
    Int,           // int: 32-bit integer, VT_INT
    Bstr,          // BSTR
    Variant,       // VARIANT
    VariantArray,  // SAFEARRAY(VARIANT)
    Bool,          // VARIANT_BOOL
    Double,        // double: 64-bit real, VT_R8
    Interface,     // a pointer to a dual interface
};

enum class ParamDirection : std::uint8_t { In, Out, Retval };

struct DispatchType {
    ParamType code = ParamType::Variant;
    // For ParamType::Interface: the interface's name and id.
    std::wstring_view interfaceName;
    const Guid* iid = nullptr;
};

struct DispatchParam {
    // Empty where the type description names none (the value of most puts).
    std::wstring_view name;
    DispatchType type;
    ParamDirection direction = ParamDirection::In;
    bool optional = false;
};

class IDispatchBase;

// Calls the C++ member behind an entry. inputs and outputs have one place per
// parameter: inputs holds the bound value of each [in] parameter, and the call
// leaves the value of each [out] parameter in outputs.
using DispatchThunk = HRESULT (*)(IDispatchBase& object, std::span<const DispatchParam> params,
                                  std::span<const Variant* const> inputs, std::span<Variant> outputs);

// Enough for the longest member of the type library (seven parameters).
inline constexpr std::size_t kMaxDispatchParams = 8;

struct DispatchMember {
    std::wstring_view name;
    DISPID dispid = 0;
    MemberKind kind = MemberKind::Method;
    std::array<DispatchParam, kMaxDispatchParams> params{};
    std::size_t paramCount = 0;
    std::wstring_view helpString;
    DispatchThunk thunk = nullptr;

    constexpr std::span<const DispatchParam> Params() const { return {params.data(), paramCount}; }
};

// The members of one dual interface; a property has a get and a put entry
// under one DISPID.
struct DispatchTable {
    std::wstring_view name;
    Guid iid;
    std::wstring_view helpString;
    std::span<const DispatchMember> members;
};

// What every automation object's dual interface derives from; QueryInterface
// for kIID_IDispatch hands out the object's dual interface as an
// IDispatchBase*. Each dual interface answers with its own table.
class IDispatchBase : public IUnknownBase {
public:
    virtual const DispatchTable& GetDispatchTable() const = 0;

protected:
    ~IDispatchBase() override = default;
};

// The object's dispatch face with one reference, as a client asks for it;
// null when the object has none.
inline ComPtr<IDispatchBase> QueryDispatch(IUnknownBase& object)
{
    void* face = nullptr;
    if (Failed(object.QueryInterface(kIID_IDispatch, &face)) || face == nullptr) return nullptr;
    return ComPtr<IDispatchBase>::Adopt(static_cast<IDispatchBase*>(face));
}

} // namespace vx::com
