/*
 * Turns the JSON values of a request into Variants, checking keys, forms and ranges on the way.
 * Read sends JSON objects to ReadTagged, which picks the type from "vt", and everything else to
 * ReadBare, which infers it from the JSON form. Arrays come back through ReadElement for each
 * element, and an array of VARIANT leads from there to Read again, so values can nest. Handles are
 * checked against the table the reader refers to, which must outlive it. A value that breaks a
 * rule raises WireFault with the place passed down in "where".
 */
#include "platform/wirevaluereader.h"

#include "platform/format.h"
#include "platform/safearray.h"
#include "platform/utf8.h"
#include "platform/wirefault.h"
#include "platform/wirejsonline.h"

#include <cmath>
#include <initializer_list>
#include <limits>
#include <new>
#include <optional>
#include <vector>

namespace vx::com {
namespace {

using nlohmann::json;

// More dimensions than an array of the protocol may have.
constexpr std::size_t kMaxDimensions = 32;

constexpr std::wstring_view kArrayValue = L"a value of vt ARRAY";

std::wstring NameOf(const WireType& type) { return Utf8ToWide(type.name); }

// Extends a place by one list step, so "args[0]" with list "v" and index 2 becomes "args[0].v[2]".
// The index counts from 0 in the JSON list; it is not an array index shifted by a lower bound.
std::wstring Indexed(const std::wstring& where, const wchar_t* list, std::size_t index)
{
    return vx::Format(L"%ls.%ls[%d]", where, list, index);
}

const json* Member(const json& object, const char* key)
{
    const auto found = object.find(key);
    return found == object.end() ? nullptr : &*found;
}

// Refuses a key outside the allowed list instead of ignoring it, so a misspelt optional key is
// reported. It does not notice missing keys; Required does that.
void CheckKeys(const json& object, std::initializer_list<std::string_view> allowed, std::wstring_view what,
               const std::wstring& where)
{
    for (const auto& [key, value] : object.items()) {
        bool known = false;
        for (std::string_view name : allowed) known = known || key == name;
        if (!known) throw WireFault(where, vx::Format(L"unexpected key '%ls' in %ls", Utf8ToWide(key), what));
    }
}

// The reference returned points into the object passed in and is good only as long as that object
// lives unchanged.
const json& Required(const json& object, const char* key, std::wstring_view what, const std::wstring& where)
{
    const json* value = Member(object, key);
    if (value == nullptr) throw WireFault(where, vx::Format(L"%ls needs '%ls'", what, Utf8ToWide(key)));
    return *value;
}

// The JSON parser stores non-negative integers as unsigned and negative ones as signed, so both
// forms are handled. The unsigned branch does not look at min, so min must not be above 0.
// Comparing as unsigned before the cast keeps a number such as 18446744073709551615 from turning
// into -1. A number written with a fraction, even 1.0, is not an integer here and gives nullopt.
std::optional<std::int64_t> SignedWithin(const json& value, std::int64_t min, std::int64_t max)
{
    if (value.is_number_unsigned()) {
        const std::uint64_t number = value.get<std::uint64_t>();
        if (max < 0 || number > static_cast<std::uint64_t>(max)) return std::nullopt;
        return static_cast<std::int64_t>(number);
    }
    if (!value.is_number_integer()) return std::nullopt;
    const std::int64_t number = value.get<std::int64_t>();
    if (number < min || number > max) return std::nullopt;
    return number;
}

std::optional<std::uint64_t> UnsignedWithin(const json& value, std::uint64_t max)
{
    // A parsed negative number is stored as signed, so this test refuses it as well as fractions
    // and texts.
    if (!value.is_number_unsigned()) return std::nullopt;
    const std::uint64_t number = value.get<std::uint64_t>();
    if (number > max) return std::nullopt;
    return number;
}

[[noreturn]] void IntegerFault(const WireType& type, const json& value, const std::wstring& where)
{
    // Separates a number out of range, such as 300 or -1 for UI1, from a value of the wrong form,
    // such as 1.5 or a text. Both callers come here only after the range check has failed.
    if (value.is_number_integer()) {
        throw WireFault(where, vx::Format(L"%ls is outside %ls", ShowWireJson(value), NameOf(type)));
    }
    throw WireFault(where, vx::Format(L"%ls takes an integer; got %ls", NameOf(type), ShowWireJson(value)));
}

// JSON has no number for these, so they travel as texts.
std::optional<double> NonFinite(const json& value)
{
    if (!value.is_string()) return std::nullopt;
    const std::string& text = value.get_ref<const std::string&>();
    if (text == "NaN") return std::numeric_limits<double>::quiet_NaN();
    if (text == "Infinity") return std::numeric_limits<double>::infinity();
    if (text == "-Infinity") return -std::numeric_limits<double>::infinity();
    return std::nullopt;
}

double RealOf(const WireType& type, const json& value, const std::wstring& where)
{
    // Integers are taken too and converted to double, so one beyond 53 bits may be rounded:
    // 9007199254740993 becomes 9007199254740992.
    if (value.is_number()) return value.get<double>();
    if (const std::optional<double> special = NonFinite(value)) return *special;
    throw WireFault(where, vx::Format(L"%ls takes a number, 'NaN', 'Infinity' or '-Infinity'; got %ls", NameOf(type),
                                      ShowWireJson(value)));
}

// A finite number that rounds to a finite R4; the halfway point above the
// largest R4 already rounds away to infinity.
float R4Of(double number, const json& value, const std::wstring& where)
{
    constexpr double kLargest = std::numeric_limits<float>::max();
    constexpr double kRoundsToInfinity = 0x1.ffffffp127;
    if (std::isfinite(number) && std::fabs(number) >= kRoundsToInfinity) {
        throw WireFault(where, vx::Format(L"%ls is outside R4", ShowWireJson(value)));
    }
    // A number between the largest R4 and the halfway point is outside float's range, so it is set
    // to the limit before the cast rather than left to it. For example, 3.4028235e38 is slightly
    // above the largest R4 and becomes exactly that. NaN and the infinities skip both tests and
    // are cast as they are.
    if (std::isfinite(number) && std::fabs(number) > kLargest) {
        return static_cast<float>(std::copysign(kLargest, number));
    }
    return static_cast<float>(number);
}

Variant RealVariant(const WireType& type, const json& value, const std::wstring& where)
{
    const double number = RealOf(type, value, where);
    if (type.vt == VT_R4) return Variant::FromR4(R4Of(number, value, where));
    if (type.vt == VT_DATE) return Variant::FromDate(number);
    return Variant::FromR8(number);
}

// Pairs "dims" and "lbounds" by position, one bound per dimension, the first being the fastest
// index. A count of 0 is accepted and makes an empty array.
std::vector<SafeArrayBound> ReadBounds(const json& value, const std::wstring& where)
{
    const json& dims = Required(value, "dims", kArrayValue, where);
    const json& lbounds = Required(value, "lbounds", kArrayValue, where);
    if (!dims.is_array() || dims.empty() || dims.size() > kMaxDimensions) {
        throw WireFault(where, L"'dims' is a list of 1 to 32 element counts");
    }
    if (!lbounds.is_array() || lbounds.size() != dims.size()) {
        throw WireFault(where, L"'lbounds' needs one lower bound per dimension");
    }
    std::vector<SafeArrayBound> bounds(dims.size());
    for (std::size_t d = 0; d < dims.size(); ++d) {
        const std::optional<std::uint64_t> count = UnsignedWithin(dims[d], std::numeric_limits<std::uint32_t>::max());
        if (!count) {
            throw WireFault(Indexed(where, L"dims", d),
                            L"an element count is an integer from 0 to 4294967295; got " + ShowWireJson(dims[d]));
        }
        const std::optional<std::int64_t> lower = SignedWithin(lbounds[d], std::numeric_limits<std::int32_t>::min(),
                                                               std::numeric_limits<std::int32_t>::max());
        if (!lower) {
            throw WireFault(Indexed(where, L"lbounds", d),
                            L"a lower bound is a 32-bit integer; got " + ShowWireJson(lbounds[d]));
        }
        // Both casts keep the value, since the checks above limited the numbers to these 32-bit
        // ranges.
        bounds[d] = {static_cast<std::uint32_t>(*count), static_cast<std::int32_t>(*lower)};
    }
    return bounds;
}

// Tells whether the product of the counts equals the number of elements, without letting the
// product overflow. It divides instead: for counts 2 and 3 with 6 elements, 1 <= 6/2 gives 2, then
// 2 <= 6/3 gives 6, a match. Four counts of 65536 would multiply to 2^64 and wrap to 0, but fail
// at the first division for a short list.
bool HoldsElements(std::span<const SafeArrayBound> bounds, std::size_t elements)
{
    std::size_t total = 1;
    for (const SafeArrayBound& bound : bounds) {
        // Zero counts are settled in a pass of their own, before the loop below divides by each
        // count.
        if (bound.count == 0) return elements == 0;
    }
    for (const SafeArrayBound& bound : bounds) {
        if (total > elements / bound.count) return false;
        total *= bound.count;
    }
    return total == elements;
}

SafeArrayPtr CreateArray(const WireType& type, std::span<const SafeArrayBound> bounds, const std::wstring& where)
{
    SafeArrayPtr array;
    const HRESULT hr = SafeArray::Create(type.vt, bounds, array);
    // Lack of memory is not the client's mistake, so it leaves as bad_alloc and not as a WireFault
    // about the bounds.
    if (hr == E_OUTOFMEMORY) throw std::bad_alloc();
    if (Failed(hr)) throw WireFault(where, L"a dimension runs past the 32-bit indexes");
    return array;
}

} // namespace

Variant WireValueReader::Read(const json& value, const std::wstring& where) const
{
    return value.is_object() ? ReadTagged(value, where) : ReadBare(value, where);
}

WireHandle WireValueReader::ReadHandle(const json& value, const std::wstring& where) const
{
    const std::optional<std::int64_t> handle =
        SignedWithin(value, std::numeric_limits<std::int64_t>::min(), std::numeric_limits<std::int64_t>::max());
    if (!handle) throw WireFault(where, L"a handle is an integer; got " + ShowWireJson(value));
    // An empty fault text means that the client holds the handle; otherwise the text itself
    // becomes the message.
    const std::wstring fault = handles_.HandleFault(*handle);
    if (!fault.empty()) throw WireFault(where, fault);
    return *handle;
}

Variant WireValueReader::ReadBare(const json& value, const std::wstring& where) const
{
    switch (value.type()) {
    case json::value_t::null: return Variant();
    case json::value_t::boolean: return Variant::FromBool(value.get<bool>());
    case json::value_t::string: return Variant::FromText(Bstr(Utf8ToWide(value.get_ref<const std::string&>())));
    case json::value_t::number_float: return Variant::FromR8(value.get<double>());
    case json::value_t::number_integer:
    case json::value_t::number_unsigned: {
        // A bare integer is I4 or nothing: 3000000000 is refused, not widened to I8 or R8, so the
        // type never depends on the size of the number.
        const std::optional<std::int64_t> number =
            SignedWithin(value, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max());
        if (!number) throw WireFault(where, ShowWireJson(value) + L" is outside I4; tag it to send another type");
        return Variant::FromI4(static_cast<std::int32_t>(*number));
    }
    case json::value_t::array: throw WireFault(where, L"a bare list is no value; arrays are sent tagged as ARRAY");
    default: throw WireFault(where, L"no value: " + ShowWireJson(value));
    }
}

Variant WireValueReader::ReadTagged(const json& value, const std::wstring& where) const
{
    const json* vt = Member(value, "vt");
    if (vt == nullptr) throw WireFault(where, L"a value object needs 'vt'");
    if (!vt->is_string()) throw WireFault(where, L"'vt' is not a text: " + ShowWireJson(*vt));
    const WireType* type = FindWireType(vt->get_ref<const std::string&>());
    if (type == nullptr) throw WireFault(where, L"unknown vt " + ShowWireJson(*vt));
    const std::wstring what = L"a value of vt " + NameOf(*type);
    switch (type->kind) {
    // ReadArray checks the keys itself, because its list of allowed keys differs from that of the
    // other kinds.
    case WireValueKind::Array: return ReadArray(value, where);
    case WireValueKind::Element: throw WireFault(where, L"VARIANT is an array element type, not a vt");
    case WireValueKind::None:
        CheckKeys(value, {"vt"}, what, where);
        return type->vt == VT_NULL ? Variant::Null() : Variant();
    case WireValueKind::Object: {
        CheckKeys(value, {"vt", "v", "interface"}, what, where);
        // Only the form of "interface" is checked and its text is not used. The writer puts this
        // key on each object value, so a client can send such a value back as it came.
        const json* name = Member(value, "interface");
        if (name != nullptr && !name->is_string() && !name->is_null()) {
            throw WireFault(where, L"'interface' is a text or null; got " + ShowWireJson(*name));
        }
        break;
    }
    default: CheckKeys(value, {"vt", "v"}, what, where); break;
    }
    // Only kinds that carry a "v" get here; the others have returned or thrown above.
    return ReadPlain(*type, Required(value, "v", what, where), where);
}

Variant WireValueReader::ReadPlain(const WireType& type, const json& v, const std::wstring& where) const
{
    switch (type.kind) {
    case WireValueKind::Signed:
        if (const std::optional<std::int64_t> number = SignedWithin(v, type.signedMin, type.signedMax)) {
            return MakeWireInteger(type.vt, *number);
        }
        // IntegerFault does not return, so control cannot run on into the next case.
        IntegerFault(type, v, where);
    case WireValueKind::Unsigned:
        if (const std::optional<std::uint64_t> number = UnsignedWithin(v, type.unsignedMax)) {
            return MakeWireUnsigned(type.vt, *number);
        }
        IntegerFault(type, v, where);
    case WireValueKind::Real: return RealVariant(type, v, where);
    case WireValueKind::Boolean:
        if (!v.is_boolean()) throw WireFault(where, L"BOOL takes true or false; got " + ShowWireJson(v));
        return Variant::FromBool(v.get<bool>());
    case WireValueKind::Text:
        // A null BSTR and an empty text are kept apart, matching TextJson on the way out.
        if (v.is_null()) return Variant::FromText(Bstr());
        if (!v.is_string()) throw WireFault(where, L"BSTR takes a text or null; got " + ShowWireJson(v));
        return Variant::FromText(Bstr(Utf8ToWide(v.get_ref<const std::string&>())));
    case WireValueKind::Object: return ReadObject(type, v, where);
    default: throw WireFault(where, NameOf(type) + L" has no plain value");
    }
}

Variant WireValueReader::ReadObject(const WireType& type, const json& v, const std::wstring& where) const
{
    ComPtr<IUnknownBase> object;
    // ReadHandle throws for a handle the client does not hold, so Find is asked only for held
    // ones. A null leaves the object empty but still gives a Variant of the requested type.
    if (!v.is_null()) object = handles_.Find(ReadHandle(v, where));
    return type.vt == VT_UNKNOWN ? Variant::FromUnknown(object) : Variant::FromDispatch(object);
}

Variant WireValueReader::ReadArray(const json& value, const std::wstring& where) const
{
    CheckKeys(value, {"vt", "type", "dims", "lbounds", "v"}, kArrayValue, where);
    const json& typeName = Required(value, "type", kArrayValue, where);
    const WireType* type = typeName.is_string() ? FindWireType(typeName.get_ref<const std::string&>()) : nullptr;
    if (type == nullptr || !IsWireElementType(*type)) {
        throw WireFault(where, L"no array element type: " + ShowWireJson(typeName));
    }
    const json& elements = Required(value, "v", kArrayValue, where);
    if (elements.is_null()) {
        if (value.contains("dims") || value.contains("lbounds")) {
            throw WireFault(where, L"a null array has no 'dims' or 'lbounds'");
        }
        return Variant::FromArray(nullptr);
    }
    if (!elements.is_array()) throw WireFault(where, L"'v' of an ARRAY is a list or null");
    const std::vector<SafeArrayBound> bounds = ReadBounds(value, where);
    // Comparing the counts with the list before the array is created means that large "dims" with
    // a short "v" are refused without allocating for them.
    if (!HoldsElements(bounds, elements.size())) {
        throw WireFault(where, vx::Format(L"'dims' do not hold the %d elements of 'v'", elements.size()));
    }
    SafeArrayPtr array = CreateArray(*type, bounds, where);
    std::vector<std::int32_t> indexes;
    // The indexes start at the lower bounds, which is the first element, and move in step with k.
    // With dims [2,2] and lbounds [1,1], v[0] to v[3] go to (1,1), (2,1), (1,2) and (2,2).
    for (const SafeArrayBound& bound : bounds) indexes.push_back(bound.lowerBound);
    for (std::size_t k = 0; k < elements.size(); ++k) {
        const Variant element = ReadElement(*type, elements[k], Indexed(where, L"v", k));
        if (Failed(array->PutElement(indexes, element))) {
            throw WireFault(Indexed(where, L"v", k), L"the element does not fit the array");
        }
        NextWireIndex(indexes, bounds);
    }
    return Variant::FromArray(std::move(array));
}

// An untagged element takes the array's type, not the type bare JSON has elsewhere: 5 becomes R8
// in an R8 array but I4 in a VARIANT array. A tagged element must match the array's type exactly,
// so a tagged I2 in an I4 array is refused, not converted.
Variant WireValueReader::ReadElement(const WireType& type, const json& element, const std::wstring& where) const
{
    if (type.vt == VT_VARIANT) return Read(element, where);
    if (!element.is_object()) return ReadPlain(type, element, where);
    Variant tagged = ReadTagged(element, where);
    if (tagged.vt() != type.vt) throw WireFault(where, L"the element's vt is not the array's type " + NameOf(type));
    return tagged;
}

} // namespace vx::com
