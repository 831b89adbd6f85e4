/*
 * Decides whether a text may serve as an item name or as an attribute name. Both validators scan
 * from the left, stop at the first character that breaks a rule, put the reason into the error
 * text and return false. On success they return true and leave the error text as it was.
 */
#include "classstore/itemnamerules.h"

#include "globalinclude/stringhelpers.h"

#include <clocale>
#include <cstddef>
#include <cwctype>
#include <locale.h>

namespace {

constexpr std::size_t kMaxNameLength = 254;

// The character classes of Unicode whatever the process locale is: in the "C"
// locale every character outside ASCII would count as unprintable, refusing
// names such as "Pumpe_Überdruck" that users on other systems may write.
locale_t ClassificationLocale()
{
    // Made once, on the first call, and kept for the life of the process. If the UTF-8 locale
    // cannot be created, the plain "C" locale takes its place.
    static const locale_t locale = [] {
        locale_t unicode = newlocale(LC_CTYPE_MASK, "C.UTF-8", static_cast<locale_t>(nullptr));
        return unicode != static_cast<locale_t>(nullptr)
                   ? unicode
                   : newlocale(LC_CTYPE_MASK, "C", static_cast<locale_t>(nullptr));
    }();
    return locale;
}

bool IsPrintable(wchar_t c) { return iswprint_l(static_cast<wint_t>(c), ClassificationLocale()) != 0; }
bool IsAlphanumeric(wchar_t c) { return iswalnum_l(static_cast<wint_t>(c), ClassificationLocale()) != 0; }
wchar_t ToUpper(wchar_t c) { return static_cast<wchar_t>(towupper_l(static_cast<wint_t>(c), ClassificationLocale())); }

bool IsReservedInItemName(wchar_t c)
{
    return c == L'"' || c == L'\'' || c == L'.' || c == L'[' || c == L']';
}

bool IsAllowedInAttributeName(wchar_t c)
{
    return IsAlphanumeric(c) || c == L'_' || c == L'-' || c == L' ' || c == L',';
}

bool Fail(std::wstring& error, const wchar_t* text)
{
    error = text;
    return false;
}

const wchar_t kTooLong[] = L"Name is too long (must be less than 255 characters)";

} // namespace

bool ValidateItemName(const wchar_t* name, std::wstring& error)
{
    if (IsEmptyText(name)) return Fail(error, L"Empty name");
    for (std::size_t k = 0; name[k] != L'\0'; ++k) {
        // Index 254 is the 255th character, so 254 characters pass and 255 fail. Testing inside
        // the loop ends the scan there, and a forbidden character further left is reported instead
        // of the length.
        if (k >= kMaxNameLength) return Fail(error, kTooLong);
        if (IsReservedInItemName(name[k])) {
            return Fail(error, L"Name must not contain a period (.),a quote(' or\") or a square bracket ( [ or ]).");
        }
        if (!IsPrintable(name[k])) return Fail(error, L"Name must contain only printable characters");
    }
    return true;
}

bool ValidateAttributeName(const wchar_t* name, std::wstring& error)
{
    if (IsEmptyText(name)) return Fail(error, L"Empty Name - An Attribute Name must be specified");
    // The first character is held to a stricter rule than the rest: "A-1" passes, while "-A1" is
    // refused although a hyphen is allowed later.
    if (!IsAlphanumeric(ToUpper(name[0]))) {
        return Fail(error, L"Attribute name must start with only alphabetic and numeric characters");
    }
    for (std::size_t k = 0; name[k] != L'\0'; ++k) {
        if (k >= kMaxNameLength) return Fail(error, kTooLong);
        if (!IsAllowedInAttributeName(name[k])) {
            error = L"Attribute name contains illegal character: '";
            error += name[k];
            error += L'\'';
            return false;
        }
    }
    return true;
}
