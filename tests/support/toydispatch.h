/*
 * Lets tests call members by name on a small known object and see what reached the C++ side. IToy
 * declares the members, kMembers ties each name, id and argument list to one of them, and
 * GetDispatchTable hands that table to the dispatch code. ToyObject implements the members on
 * public fields, which a test presets before a call or reads after it. The order of declarations
 * matters: the table takes the addresses of IToy's methods, and GetDispatchTable can be defined
 * only once the table exists.
 */
#pragma once

#include "platform/bstr.h"
#include "platform/dispatch.h"
#include "platform/dispatchdeclare.h"
#include "platform/errorinfo.h"
#include "platform/safearray.h"
#include "platform/unknown.h"
#include "platform/variant.h"

#include <cstdint>
#include <new>
#include <stdexcept>
#include <string_view>

namespace vxtest {

// A small dual interface with one member of every shape the dispatch tables
// must carry, and an object that remembers what its members were given.
class IToy : public vx::com::IDispatchBase {
public:
    static constexpr vx::com::Guid kIID{0x5A3C0001, 0x7B11, 0x4C62, {0x9E, 0x10, 0x2D, 0x44, 0x61, 0x0A, 0x3F, 0x01}};
    static constexpr std::wstring_view kName = L"IToy";

    [[nodiscard]] virtual HRESULT get_Name(vx::com::Bstr* name) = 0;
    [[nodiscard]] virtual HRESULT put_Name(const vx::com::Bstr& name) = 0;
    [[nodiscard]] virtual HRESULT get_Count(std::int32_t* count) = 0;
    [[nodiscard]] virtual HRESULT get_Enabled(vx::com::VARIANT_BOOL* enabled) = 0;
    [[nodiscard]] virtual HRESULT put_Enabled(vx::com::VARIANT_BOOL enabled) = 0;
    [[nodiscard]] virtual HRESULT put_Items(vx::com::SafeArray* items) = 0;
    [[nodiscard]] virtual HRESULT Echo(std::int32_t value, std::int32_t* result) = 0;
    [[nodiscard]] virtual HRESULT Scale(std::int32_t value, std::int32_t factor, std::int32_t* result) = 0;
    [[nodiscard]] virtual HRESULT Note(const vx::com::Bstr& text, const vx::com::Variant& extra) = 0;
    [[nodiscard]] virtual HRESULT Split(const vx::com::Bstr& text, std::int32_t* length, vx::com::Bstr* head,
                                        vx::com::VARIANT_BOOL* nonEmpty) = 0;
    [[nodiscard]] virtual HRESULT get_Child(IToy** child) = 0;
    [[nodiscard]] virtual HRESULT NameOf(IToy* other, vx::com::Bstr* name) = 0;
    [[nodiscard]] virtual HRESULT Outcome(std::int32_t code, const vx::com::Variant& errorText) = 0;
    [[nodiscard]] virtual HRESULT Explode(std::int32_t kind) = 0;

    // Final, so that every implementation of IToy answers with the same table.
    const vx::com::DispatchTable& GetDispatchTable() const final;
};

// Written as a table of a real interface is: one entry per get, put or method.
namespace toytable {
using namespace vx::com;

// The get and the put of a property are two entries with the same name and id, told apart by their
// kind, as the two for Name under 0x60020001. Arguments stand in the order of the C++ parameters,
// with the Retval last. Echo takes its value as kInt while the other numbers are kLong, though
// both arrive as std::int32_t.
inline constexpr DispatchMember kMembers[] = {
    PropGet<&IToy::get_Name>(L"Name", 0x60020001, {Retval(L"pbstrName", kBSTR)}, L"Get Name"),
    PropPut<&IToy::put_Name>(L"Name", 0x60020001, {In(kBSTR)}, L"Put Name"),
    PropGet<&IToy::get_Count>(L"Count", 0x60020002, {Retval(L"plCount", kLong)}, L"Count of things"),
    PropGet<&IToy::get_Enabled>(L"Enabled", 0x60020003, {Retval(L"pbEnabled", kVariantBool)}, L"Get Enabled"),
    PropPut<&IToy::put_Enabled>(L"Enabled", 0x60020003, {In(kVariantBool)}, L"Put Enabled"),
    PropPut<&IToy::put_Items>(L"Items", 0x60020004, {In(kSafeArrayOfVariant)}, L"Replace the items"),
    Method<&IToy::Echo>(L"Echo", 0x60020105, {In(L"iValue", kInt), Retval(L"plResult", kLong)},
                        L"Give the number back"),
    Method<&IToy::Scale>(L"Scale", 0x60020106,
                         {In(L"lValue", kLong), In(L"lFactor", kLong), Retval(L"plResult", kLong)}, L"Multiply"),
    Method<&IToy::Note>(L"Note", 0x60020107, {In(L"strText", kBSTR), OptionalIn(L"vExtra")},
                        L"Remember a text, optional extra value"),
    Method<&IToy::Split>(L"Split", 0x60020108,
                         {In(L"strText", kBSTR), Out(L"plLength", kLong), Out(L"pbstrHead", kBSTR),
                          Retval(L"pbNonEmpty", kVariantBool)},
                         L"Length and first letter"),
    PropGet<&IToy::get_Child>(L"Child", 0x60020009, {Retval(L"ppChild", InterfaceOf<IToy>)}, L"Get the child"),
    Method<&IToy::NameOf>(L"NameOf", 0x6002010A, {In(L"pOther", InterfaceOf<IToy>), Retval(L"pbstrName", kBSTR)},
                          L"Name of another toy"),
    Method<&IToy::Outcome>(L"Outcome", 0x6002010B, {In(L"lCode", kLong), OptionalIn(L"vErrorText")},
                           L"Return the code, leaving an error text"),
    Method<&IToy::Explode>(L"Explode", 0x6002010C, {In(L"lKind", kLong)}, L"Throw an exception"),
};

inline constexpr DispatchTable kTable = DeclareDispatchTable(IToy::kName, IToy::kIID, L"IToy Interface", kMembers);

} // namespace toytable

inline const vx::com::DispatchTable& IToy::GetDispatchTable() const { return toytable::kTable; }

// What Explode throws.
enum class ToyException : std::int32_t { OutOfMemory = 0, Unknown = 1, Standard = 2 };

class ToyObject : public vx::com::RefCounted<IToy> {
public:
    [[nodiscard]] HRESULT QueryInterface(const vx::com::Guid& iid, void** out) override
    {
        // Without a place for the answer there is nothing to clear, so this comes before the first
        // write to out.
        if (out == nullptr) return E_POINTER;
        *out = nullptr;
        // Each face is cast to its own type before it becomes a void pointer, because the caller
        // casts it back to exactly that type.
        if (iid == IToy::kIID) {
            *out = static_cast<IToy*>(this);
        } else if (iid == vx::com::kIID_IDispatch) {
            *out = static_cast<vx::com::IDispatchBase*>(this);
        } else if (iid == vx::com::kIID_IUnknown) {
            *out = static_cast<vx::com::IUnknownBase*>(this);
        } else {
            // The caller's pointer is already null here and no reference was added.
            return E_NOINTERFACE;
        }
        // The reference belongs to the caller, who must release it.
        AddRef();
        return S_OK;
    }

    [[nodiscard]] HRESULT get_Name(vx::com::Bstr* name) override
    {
        *name = this->name;
        return S_OK;
    }
    [[nodiscard]] HRESULT put_Name(const vx::com::Bstr& name) override
    {
        this->name = name;
        return S_OK;
    }
    [[nodiscard]] HRESULT get_Count(std::int32_t* count) override
    {
        *count = 7;
        return S_OK;
    }
    [[nodiscard]] HRESULT get_Enabled(vx::com::VARIANT_BOOL* enabled) override
    {
        *enabled = this->enabled;
        return S_OK;
    }
    [[nodiscard]] HRESULT put_Enabled(vx::com::VARIANT_BOOL enabled) override
    {
        this->enabled = enabled;
        return S_OK;
    }
    [[nodiscard]] HRESULT put_Items(vx::com::SafeArray* items) override
    {
        // Keeps the bare pointer and no copy, so a test can tell whether the member saw the
        // caller's own array. It must not be followed once that array is gone.
        this->items = items;
        return S_OK;
    }
    [[nodiscard]] HRESULT Echo(std::int32_t value, std::int32_t* result) override
    {
        *result = value;
        return S_OK;
    }
    [[nodiscard]] HRESULT Scale(std::int32_t value, std::int32_t factor, std::int32_t* result) override
    {
        *result = value * factor;
        return S_OK;
    }
    [[nodiscard]] HRESULT Note(const vx::com::Bstr& text, const vx::com::Variant& extra) override
    {
        noted = text;
        noteExtra = extra;
        return S_OK;
    }
    [[nodiscard]] HRESULT Split(const vx::com::Bstr& text, std::int32_t* length, vx::com::Bstr* head,
                                vx::com::VARIANT_BOOL* nonEmpty) override
    {
        // Taken before the slots are overwritten, since this is the only record of what the caller
        // had put in them. The text "Pump" then gives length 4, head "P" and VARIANT_TRUE; an
        // empty text gives 0, an empty head and VARIANT_FALSE.
        slotsOnEntry = {*length, *head, *nonEmpty};
        *length = static_cast<std::int32_t>(text.Length());
        *head = text.View().substr(0, 1);
        *nonEmpty = text.IsEmpty() ? vx::com::VARIANT_FALSE : vx::com::VARIANT_TRUE;
        return S_OK;
    }
    [[nodiscard]] HRESULT get_Child(IToy** child) override
    {
        *child = this->child.Get();
        // Get adds no reference, so the one handed to the caller is counted here.
        if (*child != nullptr) (*child)->AddRef();
        // The child is handed out whatever this result is, so a test can pair a failure code with
        // an object that still has to be released.
        return childResult;
    }
    [[nodiscard]] HRESULT NameOf(IToy* other, vx::com::Bstr* name) override
    {
        // S_FALSE is a success code, and the name slot stays as the caller left it.
        if (other == nullptr) return S_FALSE;
        return other->get_Name(name);
    }
    [[nodiscard]] HRESULT Outcome(std::int32_t code, const vx::com::Variant& errorText) override
    {
        // Only a text leaves an error; an omitted argument or one of another type leaves the
        // thread's error info as it was.
        if (errorText.vt() == vx::com::VT_BSTR) LeaveError(errorText.text());
        // Returned unchanged, so a success code can also come with an error text.
        return code;
    }
    // Leaves an error text behind first, as a member may before it fails.
    [[nodiscard]] HRESULT Explode(std::int32_t kind) override
    {
        LeaveError(L"left behind");
        // The enum has a fixed underlying type, so any number may be cast to it. One without a
        // case, such as 5, passes the switch and ends like Unknown.
        switch (static_cast<ToyException>(kind)) {
        case ToyException::OutOfMemory: throw std::bad_alloc();
        // The message holds double quotes, the character that also encloses Desc in an error text.
        case ToyException::Standard: throw std::runtime_error("gear \"7\" slipped");
        case ToyException::Unknown: break;
        }
        // An int does not derive from std::exception, so only a catch-all or a handler for int
        // stops it.
        throw 42;
    }

    std::uint32_t References()
    {
        // Release returns the count that remains, so the pair reads the count and leaves it
        // unchanged. Adding first keeps it from reaching zero.
        AddRef();
        return Release();
    }

    // What the members were given or hand out.
    struct SlotsOnEntry {
        // These starting values differ from cleared slots (0, no text, false), so a test can tell
        // that Split never ran from a call that passed cleared slots.
        std::int32_t length = -1;
        vx::com::Bstr head = L"unset";
        vx::com::VARIANT_BOOL nonEmpty = vx::com::VARIANT_TRUE;
    };
    vx::com::Bstr name = L"toy";
    vx::com::VARIANT_BOOL enabled = vx::com::VARIANT_FALSE;
    vx::com::SafeArray* items = nullptr;
    vx::com::Bstr noted;
    vx::com::Variant noteExtra;
    SlotsOnEntry slotsOnEntry;
    vx::com::ComPtr<IToy> child;
    // What get_Child returns, set by the test on its own and not derived from child.
    HRESULT childResult = S_OK;

private:
    static void LeaveError(const vx::com::Bstr& text)
    {
        vx::com::ErrorInfoFields fields;
        fields.description = text;
        // Sets the thread's current error info, which stays there until something takes or
        // replaces it.
        vx::com::SetErrorInfo(vx::com::CreateErrorInfo(std::move(fields)));
    }
};

} // namespace vxtest
