#pragma once

#include "platform/dispatch.h"
#include "platform/dispatchthunk.h"
#include "platform/nocase.h"

#include <cstddef>
#include <initializer_list>
#include <span>
#include <stdexcept>
#include <string_view>

// How a dual interface declares its table, as constant data checked while it
// compiles:
//
//   inline constexpr DispatchMember kThingMembers[] = {
//       PropGet<&IThing::get_Name>(L"Name", 0x60020001, {Retval(L"pbstrName", kBSTR)}, L"Get Name"),
//       PropPut<&IThing::put_Name>(L"Name", 0x60020001, {In(kBSTR)}, L"Put Name"),
//       Method<&IThing::Find>(L"Find", 0x60020102,
//                             {In(L"strName", kBSTR), OptionalIn(L"vLocalOnly"),
//                              Retval(L"ppThing", InterfaceOf<IThing>)},
//                             L"Find a Thing"),
//   };
//   inline constexpr DispatchTable kThingTable =
//       DeclareDispatchTable(L"IThing", IThing::kIID, L"IThing Interface", kThingMembers);
//
// The parameters are declared as the type description gives them; a
// declaration that does not describe the C++ member, or that breaks a rule of
// the type description, is refused when the table is compiled. An interface
// named in a parameter declares static constexpr kIID and kName.
namespace vx::com {

inline constexpr DispatchType kLong{ParamType::Long, {}, nullptr};
inline constexpr DispatchType kInt{ParamType::Int, {}, nullptr};
inline constexpr DispatchType kBSTR{ParamType::Bstr, {}, nullptr};
inline constexpr DispatchType kVARIANT{ParamType::Variant, {}, nullptr};
inline constexpr DispatchType kSafeArrayOfVariant{ParamType::VariantArray, {}, nullptr};
inline constexpr DispatchType kVariantBool{ParamType::Bool, {}, nullptr};
inline constexpr DispatchType kDouble{ParamType::Double, {}, nullptr};
template <class T>
inline constexpr DispatchType InterfaceOf{ParamType::Interface, T::kName, &T::kIID};

constexpr DispatchParam In(std::wstring_view name, DispatchType type)
{
    return {name, type, ParamDirection::In, false};
}
constexpr DispatchParam In(DispatchType type) { return In({}, type); }
// Only a VARIANT can be optional; a caller that leaves it out passes VT_ERROR DISP_E_PARAMNOTFOUND.
constexpr DispatchParam OptionalIn(std::wstring_view name) { return {name, kVARIANT, ParamDirection::In, true}; }
constexpr DispatchParam Out(std::wstring_view name, DispatchType type)
{
    return {name, type, ParamDirection::Out, false};
}
constexpr DispatchParam Retval(std::wstring_view name, DispatchType type)
{
    return {name, type, ParamDirection::Retval, false};
}
constexpr DispatchParam Retval(DispatchType type) { return Retval({}, type); }

namespace detail {

// The rule a declaration breaks, or null.
constexpr const char* DeclarationFault(MemberKind kind, std::span<const DispatchParam> params)
{
    bool optionalSeen = false;
    bool inSeen = false;
    bool outSeen = false;
    for (std::size_t i = 0; i < params.size(); ++i) {
        const DispatchParam& p = params[i];
        const bool optionalVariant = IsIn(p) && p.type.code == ParamType::Variant;
        if (p.optional && !optionalVariant) return "only an [in] VARIANT can be optional";
        if (IsIn(p) && !p.optional && optionalSeen) return "a required parameter follows an optional one";
        if (p.direction == ParamDirection::Retval && i + 1 != params.size()) return "[out, retval] comes last";
        optionalSeen = optionalSeen || p.optional;
        inSeen = inSeen || IsIn(p);
        outSeen = outSeen || IsOut(p);
    }
    const bool hasRetval = !params.empty() && params.back().direction == ParamDirection::Retval;
    if (kind == MemberKind::PropPut && (outSeen || !inSeen)) return "a put takes only [in] parameters, the value last";
    if (kind == MemberKind::PropGet && !hasRetval) return "a get returns its value as [out, retval]";
    return nullptr;
}

template <auto Member>
constexpr DispatchMember Declare(MemberKind kind, std::wstring_view name, DISPID dispid,
                                 std::initializer_list<DispatchParam> params, std::wstring_view help)
{
    if (params.size() > kMaxDispatchParams) throw std::invalid_argument("more parameters than kMaxDispatchParams");
    const std::span<const DispatchParam> declared(params.begin(), params.size());
    if (const char* fault = DeclarationFault(kind, declared)) throw std::invalid_argument(fault);
    if (!MemberSignature<decltype(Member)>::Matches(declared)) {
        throw std::invalid_argument("the parameters do not describe the member's C++ parameters");
    }
    DispatchMember member{name, dispid, kind, {}, params.size(), help, &CallMember<Member>};
    for (std::size_t i = 0; i < params.size(); ++i) member.params[i] = declared[i];
    return member;
}

// Two entries of one table that cannot stand together, or null.
constexpr const char* TableFault(const DispatchMember& a, const DispatchMember& b)
{
    const bool sameName = EqualNoCase(a.name, b.name);
    if (sameName != (a.dispid == b.dispid)) return "a name has one DISPID and a DISPID one name";
    if (!sameName) return nullptr;
    if (a.kind == MemberKind::Method || b.kind == MemberKind::Method) return "a method shares its name";
    if (a.kind == b.kind) return "a property has one get and one put";
    return nullptr;
}

} // namespace detail

template <auto Member>
constexpr DispatchMember Method(std::wstring_view name, DISPID dispid, std::initializer_list<DispatchParam> params,
                                std::wstring_view help)
{
    return detail::Declare<Member>(MemberKind::Method, name, dispid, params, help);
}

template <auto Member>
constexpr DispatchMember PropGet(std::wstring_view name, DISPID dispid, std::initializer_list<DispatchParam> params,
                                 std::wstring_view help)
{
    return detail::Declare<Member>(MemberKind::PropGet, name, dispid, params, help);
}

template <auto Member>
constexpr DispatchMember PropPut(std::wstring_view name, DISPID dispid, std::initializer_list<DispatchParam> params,
                                 std::wstring_view help)
{
    return detail::Declare<Member>(MemberKind::PropPut, name, dispid, params, help);
}

constexpr DispatchTable DeclareDispatchTable(std::wstring_view name, const Guid& iid, std::wstring_view help,
                                             std::span<const DispatchMember> members)
{
    for (std::size_t i = 0; i < members.size(); ++i) {
        for (std::size_t j = i + 1; j < members.size(); ++j) {
            if (const char* fault = detail::TableFault(members[i], members[j])) throw std::invalid_argument(fault);
        }
    }
    return {name, iid, help, members};
}

} // namespace vx::com
