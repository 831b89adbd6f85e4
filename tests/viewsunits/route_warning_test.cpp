#include "viewsunits/routewarning.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

struct WarningCase {
    const wchar_t* description;
    bool isWarning;
    std::optional<std::wstring> text;  // for check id 62
};

// Only a well-formed warning with the id asked for gives its text; every
// malformed one is still a warning, which the check then leaves unreported.
const WarningCase kWarningCases[] = {
    {L"WARNING:62,Gas", true, L"Gas"},
    {L"warning:62,Gas, or oil", true, L"Gas, or oil"},
    {L"WARNING:62,", true, std::nullopt},
    {L"WARNING:62", true, std::nullopt},
    {L"WARNING:x,Gas", true, std::nullopt},
    {L"WARNING:,Gas", true, std::nullopt},
    {L"WARNING:61,Gas", true, std::nullopt},
    {L"WARNING:062,Gas", true, L"Gas"},
    {L"WARNING:+62,Gas", true, std::nullopt},
    {L"WARNING: 62,Gas", true, std::nullopt},
    {L"WARNING:99999999999999999999999999,Gas", true, std::nullopt},
    {L"WARNING:", true, std::nullopt},
    {L"WARNING", false, std::nullopt},
    {L"Invalid boolean value", false, std::nullopt},
    {L"", false, std::nullopt},
};

TEST(RouteWarning, ReadsOnlyWellFormedWarnings)
{
    for (const WarningCase& c : kWarningCases) {
        EXPECT_EQ(IsRouteWarning(c.description), c.isWarning) << c.description;
        EXPECT_EQ(RouteWarningText(c.description, 62), c.text) << c.description;
    }
}

} // namespace
