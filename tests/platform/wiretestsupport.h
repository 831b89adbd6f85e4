/*
 * Gives the wire tests a predictable interface namer, a reference-counted object that reports its
 * own destruction, and a way to turn any variant into text for comparison. The object has two
 * interfaces at different addresses, and the namer goes by address, so together they show which
 * pointer the code under test really used. The describing functions call each other, because an
 * array holds variants and a variant may hold an array.
 */
#pragma once

#include "platform/format.h"
#include "platform/safearray.h"
#include "platform/unknown.h"
#include "platform/variant.h"
#include "platform/wirehandletable.h"

#include <bit>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace vxtest {

// Names every object "IFake" unless told another name for it.
class FakeInterfaceNamer : public vx::com::WireInterfaceNamer {
public:
    // Looks up the exact address it is given, so the two interfaces of one object count as two
    // entries and a name set for one does not apply to the other.
    std::wstring InterfaceName(vx::com::IUnknownBase& object) const override
    {
        const auto named = names_.find(&object);
        return named == names_.end() ? L"IFake" : named->second;
    }
    // Replaces an earlier name for the same address. It takes no reference, so naming an object
    // does not disturb the counts a test checks.
    void Name(vx::com::IUnknownBase& object, std::wstring name) { names_[&object] = std::move(name); }

private:
    std::map<const vx::com::IUnknownBase*, std::wstring> names_;
};

// Adds nothing, but being a separate base it gives the object its own IUnknownBase part. It has no
// id, since asking for IUnknown already leads to it.
class IFirstFace : public vx::com::IUnknownBase {};
class ISecondFace : public vx::com::IUnknownBase {
public:
    static constexpr vx::com::Guid kIID{0x5EC0D000, 0x0001, 0x0002, {0, 0, 0, 0, 0, 0, 0, 3}};
};

// An object with two interfaces at different addresses; IUnknown answers with
// the first. It tells whether it was destroyed.
class TwoFacedObject : public IFirstFace, public ISecondFace {
public:
    // The count starts at 0, not 1, so a new object belongs to nobody until a smart pointer or a
    // table takes the first reference. The flag must outlive the object.
    explicit TwoFacedObject(bool& destroyed) : destroyed_(destroyed) { destroyed_ = false; }

    HRESULT QueryInterface(const vx::com::Guid& iid, void** out) override
    {
        if (out == nullptr) return E_POINTER;
        *out = nullptr;
        if (iid == vx::com::kIID_IUnknown) *out = First();
        if (iid == ISecondFace::kIID) *out = Second();
        if (*out == nullptr) return E_NOINTERFACE;
        // The pointer handed back is a new reference, which the caller has to release.
        AddRef();
        return S_OK;
    }
    // A plain integer without locking, so the object is for use on one thread.
    std::uint32_t AddRef() override { return ++references_; }
    std::uint32_t Release() override
    {
        // Kept in a local because the member no longer exists after the delete.
        const std::uint32_t left = --references_;
        if (left == 0) delete this;
        return left;
    }

    // The cast goes through the first interface because a direct conversion to IUnknownBase would
    // be ambiguous.
    vx::com::IUnknownBase* First() { return static_cast<IFirstFace*>(this); }
    vx::com::IUnknownBase* Second() { return static_cast<ISecondFace*>(this); }
    std::uint32_t References() const { return references_; }

private:
    // Private, so an object can only be made with new and only ends through Release().
    ~TwoFacedObject() override { destroyed_ = true; }

    bool& destroyed_;
    std::uint32_t references_ = 0;
};

// A value as the tests compare it: its type and everything it holds, arrays
// with their element type, bounds and elements, reals by their bits, texts
// with null told from empty, objects by address.
inline std::wstring Describe(const vx::com::Variant& value);

// Writes the bounds first and then each element in turn with the first index running fastest. For
// a 2 by 2 array with lower bounds 1 the order is (1,1), (2,1), (1,2), (2,2).
inline std::wstring DescribeArray(const vx::com::SafeArray* array)
{
    if (array == nullptr) return L"null array";
    std::wstring text = vx::Format(L"array of %d [", array->ElementType());
    // The product of all the counts, so a dimension with no elements makes it 0 and the element
    // loop does not run.
    std::size_t total = 1;
    std::vector<std::int32_t> indexes;
    std::vector<vx::com::SafeArrayBound> bounds(array->Dimensions());
    for (std::uint32_t d = 0; d < array->Dimensions(); ++d) {
        (void)array->GetBound(d + 1, bounds[d]);  // d + 1 is a dimension of the array
        // Count before lower bound: two elements starting at 1 read 2@1.
        text += vx::Format(L"%d@%d ", bounds[d].count, bounds[d].lowerBound);
        total *= bounds[d].count;
        indexes.push_back(bounds[d].lowerBound);
    }
    text += L"]";
    for (std::size_t k = 0; k < total; ++k) {
        vx::com::Variant element;
        (void)array->GetElement(indexes, element);  // the indexes stay inside the bounds
        text += L" {" + Describe(element) + L"}";
        // Moves the indexes on like an odometer. From (2,1) with bounds 2@1 2@1 the first index
        // would become 3, which is not below 1 + 2, so it goes back to 1 and the second rises to
        // 2, giving (1,2).
        for (std::size_t d = 0; d < indexes.size(); ++d) {
            // Done in 64 bits, because an index of 2147483647 plus 1 would overflow a 32-bit
            // integer.
            if (std::int64_t{indexes[d]} + 1 < std::int64_t{bounds[d].lowerBound} + bounds[d].count) {
                ++indexes[d];
                break;
            }
            // After the last element every index is back at its lower bound; the element count
            // ends the loop, not the indexes.
            indexes[d] = bounds[d].lowerBound;
        }
    }
    return text;
}

inline std::wstring Describe(const vx::com::Variant& value)
{
    using namespace vx::com;
    // Arrays go first, because the switch below lists only the types of single values.
    if (value.IsArray()) return DescribeArray(value.array());
    switch (value.vt()) {
    case VT_EMPTY: return L"EMPTY";
    case VT_NULL: return L"NULL";
    case VT_I1: return vx::Format(L"I1 %d", value.i1());
    case VT_I2: return vx::Format(L"I2 %d", value.i2());
    case VT_I4: return vx::Format(L"I4 %d", value.i4());
    case VT_I8: return vx::Format(L"I8 %d", value.i8());
    case VT_INT: return vx::Format(L"INT %d", value.intVal());
    case VT_UI1: return vx::Format(L"UI1 %u", value.ui1());
    case VT_UI2: return vx::Format(L"UI2 %u", value.ui2());
    case VT_UI4: return vx::Format(L"UI4 %u", value.ui4());
    case VT_UI8: return vx::Format(L"UI8 %u", value.ui8());
    case VT_UINT: return vx::Format(L"UINT %u", value.uintVal());
    // Comparing bits tells 0 from -0 and lets a NaN match the same NaN, both of which a comparison
    // of the numbers would get the other way round.
    case VT_R4: return vx::Format(L"R4 %x", std::bit_cast<std::uint32_t>(value.r4()));
    case VT_R8: return vx::Format(L"R8 %x", std::bit_cast<std::uint64_t>(value.r8()));
    case VT_DATE: return vx::Format(L"DATE %x", std::bit_cast<std::uint64_t>(value.date()));
    case VT_BOOL: return vx::Format(L"BOOL %d", value.boolVal());
    case VT_ERROR: return vx::Format(L"ERROR %x", value.error());
    // A null text reads BSTR null and an empty one BSTR '', so the two cannot be mistaken for each
    // other.
    case VT_BSTR: return value.text().IsNull() ? L"BSTR null" : L"BSTR '" + std::wstring(value.text().View()) + L"'";
    // The address of the interface held, so two interfaces of one object give different texts.
    case VT_DISPATCH: return vx::Format(L"DISPATCH %x", reinterpret_cast<std::uintptr_t>(value.object().Get()));
    case VT_UNKNOWN: return vx::Format(L"UNKNOWN %x", reinterpret_cast<std::uintptr_t>(value.object().Get()));
    default: return vx::Format(L"type %d", value.vt());
    }
}

} // namespace vxtest
