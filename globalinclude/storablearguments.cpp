/*
 * Decides whether a member stores its arguments and searches these for a character that a library
 * file cannot hold. Each argument is checked as a text first, then as an array whose elements are
 * visited one by one. A value that cannot be read counts as having no such character.
 */
#include "globalinclude/storablearguments.h"

#include "globalinclude/storabletext.h"
#include "platform/nocase.h"
#include "platform/safearray.h"

#include <cstdint>
#include <vector>

namespace {

using vx::com::SafeArray;
using vx::com::SafeArrayBound;
using vx::com::Variant;

std::optional<wchar_t> UnstorableInText(const Variant& value)
{
    Variant read;
    if (Failed(value.ReadValue(read)) || read.vt() != vx::com::VT_BSTR) return std::nullopt;
    return FindUnstorableChar(read.text().View());
}

// Steps the indexes through every element, the first dimension fastest; false
// after the last.
bool NextIndexes(const std::vector<SafeArrayBound>& bounds, std::vector<std::int32_t>& indexes)
{
    for (std::size_t d = 0; d < bounds.size(); ++d) {
        // Compared in 64 bits, since lower bound plus count can exceed the 32-bit range. With
        // bounds 0 to 1 and 5 to 6 the order is (0,5), (1,5), (0,6), (1,6).
        if (std::int64_t{indexes[d]} + 1 < std::int64_t{bounds[d].lowerBound} + bounds[d].count) {
            ++indexes[d];
            return true;
        }
        indexes[d] = bounds[d].lowerBound;
    }
    return false;
}

std::optional<wchar_t> UnstorableInArray(const SafeArray& array)
{
    std::vector<SafeArrayBound> bounds(array.Dimensions());
    std::vector<std::int32_t> indexes(bounds.size());
    for (std::size_t d = 0; d < bounds.size(); ++d) {
        // Dimensions are numbered from 1 here. An empty one must end the search now, because the
        // loop below reads an element before it tests the indexes.
        if (Failed(array.GetBound(static_cast<std::uint32_t>(d + 1), bounds[d])) || bounds[d].count == 0) {
            return std::nullopt;
        }
        indexes[d] = bounds[d].lowerBound;
    }
    do {
        Variant element;
        // In a do loop, continue goes on to the condition, so the indexes still advance.
        if (Failed(array.GetElement(indexes, element))) continue;
        if (const auto found = UnstorableInText(element)) return found;
    } while (NextIndexes(bounds, indexes));
    return std::nullopt;
}

} // namespace

bool StoresArguments(std::wstring_view member, vx::com::MemberKind kind)
{
    // Only the prefix counts, so a method named "Address" qualifies too.
    return kind == vx::com::MemberKind::PropPut || vx::StartsWithNoCase(member, L"Add") ||
           vx::StartsWithNoCase(member, L"Create");
}

std::optional<wchar_t> FindUnstorableArgument(std::span<const Variant> args)
{
    for (const Variant& arg : args) {
        if (const auto found = UnstorableInText(arg)) return found;
        Variant read;
        if (Failed(arg.ReadValue(read)) || !read.IsArray() || read.array() == nullptr) continue;
        if (const auto found = UnstorableInArray(*read.array())) return found;
    }
    return std::nullopt;
}
