/*
 * Checks the lookups that turn attribute type, option status and UOM formula codes into words, and
 * the rule that tells a set UOM value from an unset one. A code without a word must give a null
 * pointer, so codes outside the valid ones are tried as well.
 */
#include "objectmodel/omtypes.h"

#include "support/texthelpers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

namespace {

using vxtest::Text;

struct NameCase {
    std::int32_t code;
    const wchar_t* expected;
};

class AttributeTypeNameTest : public ::testing::TestWithParam<NameCase> {};

TEST_P(AttributeTypeNameTest, GivesTheFileWordOrNull)
{
    // Both sides go through Text because EXPECT_EQ on two wchar_t pointers would compare
    // addresses, not characters.
    EXPECT_EQ(Text(GetAttributeTypeName(GetParam().code)), Text(GetParam().expected));
}

// 0 and 9 lie just outside the range 1 to 8, and -1 catches a lookup that checks only the upper
// bound.
INSTANTIATE_TEST_SUITE_P(Codes, AttributeTypeNameTest,
                         ::testing::Values(NameCase{0, nullptr}, NameCase{1, L"Binary"}, NameCase{2, L"Boolean"},
                                           NameCase{3, L"Date"}, NameCase{4, L"Enumeration"},
                                           NameCase{5, L"Integer"}, NameCase{6, L"Object"}, NameCase{7, L"Real"},
                                           NameCase{8, L"String"}, NameCase{9, nullptr}, NameCase{-1, nullptr}));

TEST(OptionStatusName, CoversTheFourStatusesOnly)
{
    EXPECT_EQ(Text(GetOptionStatusName(OptionStatusEnabled)), L"Enabled");
    EXPECT_EQ(Text(GetOptionStatusName(OptionStatusDisabled)), L"Disabled");
    EXPECT_EQ(Text(GetOptionStatusName(OptionStatusCompulsory)), L"Compulsory");
    EXPECT_EQ(Text(GetOptionStatusName(OptionStatusDeprecated)), L"Deprecated");
    EXPECT_EQ(GetOptionStatusName(4), nullptr);
    EXPECT_EQ(GetOptionStatusName(-1), nullptr);
}

TEST(UOMFormulaName, NotSetAndUnknownCodesHaveNoWord)
{
    EXPECT_EQ(Text(GetUOMFormulaName(UOMFormulaLinear)), L"Linear");
    EXPECT_EQ(Text(GetUOMFormulaName(UOMFormulaDegreesAPI)), L"DegreesAPI");
    EXPECT_EQ(Text(GetUOMFormulaName(UOMFormulaGaugePressure)), L"GaugePressure");
    EXPECT_EQ(Text(GetUOMFormulaName(UOMFormulaVacuumPressure)), L"VacuumPressure");
    EXPECT_EQ(GetUOMFormulaName(UOMFormulaNotSet), nullptr);
    EXPECT_EQ(GetUOMFormulaName(17), nullptr);
}

TEST(UOMValue, AtOrBelowTheSentinelAndNaNAreNotSet)
{
    // The limit itself counts as not set; -2e60 lies below it and -1e59 above.
    EXPECT_FALSE(IsUOMValueSet(kUOMValueNotSet));
    EXPECT_FALSE(IsUOMValueSet(-2e60));
    EXPECT_FALSE(IsUOMValueSet(-std::numeric_limits<double>::infinity()));
    // NaN compares false with everything, so a plain "value <= limit means not set" would take it
    // as set.
    EXPECT_FALSE(IsUOMValueSet(std::nan("")));
    EXPECT_TRUE(IsUOMValueSet(-1e59));
    EXPECT_TRUE(IsUOMValueSet(0.0));
}

} // namespace
