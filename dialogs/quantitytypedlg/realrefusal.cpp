/*
 * Turns a refusal into the sentence the user reads: a reason picked by the fault, with the finite
 * range written in the caller's separator. The text is not examined again here, so the fault must
 * come from a check of that same text.
 */
#include "dialogs/quantitytypedlg/realrefusal.h"

#include "platform/format.h"

#include <limits>

namespace {

std::wstring RealRangeSentence(std::wstring_view field, wchar_t separator)
{
    // The lower bound is the negated maximum; numeric_limits::min() would be the smallest positive
    // normal number instead.
    constexpr double kLargest = std::numeric_limits<double>::max();
    return vx::Format(L"%ls takes a finite number from %ls to %ls.", field, RealToText(-kLargest, separator),
                      RealToText(kLargest, separator));
}

} // namespace

std::wstring RealRefusalMessage(std::wstring_view field, std::wstring_view text, RealTextFault fault,
                                wchar_t separator)
{
    const std::wstring range = RealRangeSentence(field, separator);
    switch (fault) {
    case RealTextFault::TooLong:
        return vx::Format(L"%ls: the text is longer than the 63 characters a number may take. %ls", field, range);
    case RealTextFault::Character:
        return vx::Format(L"%ls: \"%ls\" is not a number. %ls Type digits, one '%c' as the decimal separator, a "
                          L"sign and an exponent (E or e).",
                          field, text, range, separator);
    case RealTextFault::NotFinite:
        return vx::Format(L"%ls: \"%ls\" lies beyond the finite numbers. %ls", field, text, range);
    case RealTextFault::TooNearZero:
        // denorm_min() is the smallest positive double, about 4.94e-324, so a text such as 1e-400
        // ends up here.
        return vx::Format(L"%ls: \"%ls\" is too near 0 to be held. %ls Nearer to 0 than %ls, only 0 itself is held.",
                          field, text, range, RealToText(std::numeric_limits<double>::denorm_min(), separator));
    }
    // Reached only by a value outside the enumerators, which still gets the range.
    return range;
}
