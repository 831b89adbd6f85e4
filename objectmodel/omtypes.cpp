/*
 * Turns numeric codes into words by using the code as an index into a table, one table for each
 * enum.
 */
#include "objectmodel/omtypes.h"

#include <array>
#include <cstddef>

namespace {

template <std::size_t N>
const wchar_t* NameAt(const std::array<const wchar_t*, N>& names, std::int32_t code)
{
    // The end of the table also rejects UOMFormulaNotSet: its code 4 is not below the 4 entries,
    // so the result is null.
    if (code < 0 || static_cast<std::size_t>(code) >= N) return nullptr;
    return names[static_cast<std::size_t>(code)];
}

// The position is the code, so the entries must keep the order of the enum.
constexpr std::array<const wchar_t*, 9> kAttributeTypeNames = {
    nullptr, L"Binary", L"Boolean", L"Date", L"Enumeration", L"Integer", L"Object", L"Real", L"String",
};

// Code 0 is a listed status here and gives "Enabled", not null.
constexpr std::array<const wchar_t*, 4> kOptionStatusNames = {
    L"Enabled", L"Disabled", L"Compulsory", L"Deprecated",
};

constexpr std::array<const wchar_t*, 4> kUOMFormulaNames = {
    L"Linear", L"DegreesAPI", L"GaugePressure", L"VacuumPressure",
};

} // namespace

const wchar_t* GetAttributeTypeName(std::int32_t type) { return NameAt(kAttributeTypeNames, type); }

const wchar_t* GetOptionStatusName(std::int32_t status) { return NameAt(kOptionStatusNames, status); }

const wchar_t* GetUOMFormulaName(std::int32_t formula) { return NameAt(kUOMFormulaNames, formula); }
