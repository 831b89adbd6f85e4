/*
 * Turns Variants into the tagged JSON of a reply. Write follows references, sends arrays to
 * WriteArray and objects to WriteObject, and tags the rest around WritePlain; array elements of
 * the simple types are written bare, since the array names their type. The writer records each
 * handle it hands out over all its Write calls. When a reply is given up, TakeBackHandles must be
 * called to release them, as nothing here does so by itself.
 */
#include "platform/wirevaluewriter.h"

#include "platform/format.h"
#include "platform/utf8.h"
#include "platform/wirefault.h"

#include <charconv>
#include <cmath>
#include <system_error>

namespace vx::com {
namespace {

using nlohmann::ordered_json;

// JSON has no number for these, so they travel as texts.
ordered_json RealJson(double number)
{
    if (std::isnan(number)) return "NaN";
    if (std::isinf(number)) return number > 0 ? "Infinity" : "-Infinity";
    return number;
}

// The R4 in its shortest decimal form when that form reads back as the same
// R4, else its exact value; either way the reader gets the same R4 back.
ordered_json R4Json(float number)
{
    if (!std::isfinite(number)) return RealJson(number);
    char text[32];
    const std::to_chars_result written = std::to_chars(text, text + sizeof text, number);
    double shortest = 0;
    const std::from_chars_result read = std::from_chars(text, written.ptr, shortest);
    // For the R4 nearest 0.1 the text is "0.1", which is sent instead of 0.10000000149011612.
    // Going through a double rounds twice and could miss the original R4, hence the comparison;
    // the fallback is exact because a double holds any finite R4.
    if (written.ec == std::errc() && read.ec == std::errc() && static_cast<float>(shortest) == number) return shortest;
    return static_cast<double>(number);
}

} // namespace

ordered_json TextJson(const Bstr& text)
{
    if (text.IsNull()) return nullptr;
    return WideToUtf8(text.View());
}

ordered_json WireValueWriter::Write(const Variant& value)
{
    // References are resolved first, and the target goes through Write again, so a referenced
    // array or object is handled by its own type.
    if (value.IsByRef()) {
        Variant target;
        if (Failed(value.ReadValue(target))) throw WireFault({}, L"a reference without a target");
        return Write(target);
    }
    if (value.IsArray()) return WriteArray(value.array(), static_cast<VARTYPE>(value.vt() & VT_TYPEMASK));
    const WireType* type = FindWireType(value.vt());
    // VARIANT has a row in the table but names array elements only, so it is refused here just
    // like an unknown type.
    if (type == nullptr || type->kind == WireValueKind::Element) {
        throw WireFault({}, vx::Format(L"no protocol name for the type %d", value.vt()));
    }
    if (type->kind == WireValueKind::Object) return WriteObject(*type, value);
    ordered_json tagged = {{"vt", type->name}};
    if (type->kind != WireValueKind::None) tagged["v"] = WritePlain(*type, value);
    return tagged;
}

void WireValueWriter::TakeBackHandles()
{
    // A handle written several times is listed once per count, so each count is released once.
    // Clearing the list makes a second call do nothing.
    for (const WireHandle handle : handedOut_) (void)handles_.Release(handle);  // each was counted by this writer
    handedOut_.clear();
}

ordered_json WireValueWriter::WriteArray(const SafeArray* array, VARTYPE elementType)
{
    const WireType* type = FindWireType(elementType);
    if (type == nullptr) {
        throw WireFault({}, vx::Format(L"no protocol name for the array element type %d", elementType));
    }
    ordered_json tagged = {{"vt", "ARRAY"}, {"type", type->name}};
    if (array == nullptr) {
        tagged["v"] = nullptr;
        return tagged;
    }
    std::vector<SafeArrayBound> bounds(array->Dimensions());
    std::vector<std::int32_t> indexes;
    // A dimension with count 0 makes the total 0, so the loop below does not run and "v" stays an
    // empty list.
    std::size_t total = 1;
    for (std::uint32_t d = 0; d < array->Dimensions(); ++d) {
        (void)array->GetBound(d + 1, bounds[d]);  // d + 1 is one of the array's dimensions
        tagged["dims"].push_back(bounds[d].count);
        tagged["lbounds"].push_back(bounds[d].lowerBound);
        indexes.push_back(bounds[d].lowerBound);
        total *= bounds[d].count;
    }
    // This reference points into "tagged", so no key may be added to it while the elements are
    // filled in; an ordered_json object may move its values when it grows.
    ordered_json& elements = tagged["v"] = ordered_json::array();
    for (std::size_t k = 0; k < total; ++k) {
        Variant element;
        if (Failed(array->GetElement(indexes, element))) throw WireFault({}, L"an array element cannot be read");
        elements.push_back(WriteElement(*type, element));
        NextWireIndex(indexes, bounds);
    }
    return tagged;
}

ordered_json WireValueWriter::WriteElement(const WireType& type, const Variant& element)
{
    // Elements of a VARIANT array need tags because their types can differ, and objects need them
    // to carry "interface" and to have their handles counted.
    if (type.vt == VT_VARIANT || type.kind == WireValueKind::Object) return Write(element);
    return WritePlain(type, element);
}

ordered_json WireValueWriter::WritePlain(const WireType& type, const Variant& value)
{
    switch (type.kind) {
    case WireValueKind::Signed: return WireSignedOf(value);
    case WireValueKind::Unsigned: return WireUnsignedOf(value);
    case WireValueKind::Real:
        if (type.vt == VT_R4) return R4Json(value.r4());
        return RealJson(type.vt == VT_DATE ? value.date() : value.r8());
    // Any value other than VARIANT_FALSE is written as true, not just VARIANT_TRUE.
    case WireValueKind::Boolean: return value.boolVal() != VARIANT_FALSE;
    case WireValueKind::Text: return TextJson(value.text());
    default: throw WireFault({}, vx::Format(L"no plain value for the type %d", value.vt()));
    }
}

ordered_json WireValueWriter::WriteObject(const WireType& type, const Variant& value)
{
    ordered_json tagged = {{"vt", type.name}};
    IUnknownBase* object = value.object().Get();
    if (object == nullptr) {
        tagged["v"] = nullptr;
        tagged["interface"] = nullptr;
        return tagged;
    }
    const WireHandle handle = handles_.HandOut(*object);
    // Recorded before the interface name is fetched and converted, so that a failure there leaves
    // the count where TakeBackHandles finds it.
    handedOut_.push_back(handle);
    tagged["v"] = handle;
    const std::wstring name = handles_.InterfaceName(handle);
    tagged["interface"] = name.empty() ? ordered_json(nullptr) : ordered_json(WideToUtf8(name));
    return tagged;
}

} // namespace vx::com
