#include "objectmodel/omtypes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

namespace {

std::wstring OrNull(const wchar_t* text) { return text != nullptr ? text : L"<null>"; }

struct NameCase {
    std::int32_t code;
    const wchar_t* expected;
};

class AttributeTypeNameTest : public ::testing::TestWithParam<NameCase> {};

TEST_P(AttributeTypeNameTest, GivesTheFileWordOrNull)
{
    EXPECT_EQ(OrNull(GetAttributeTypeName(GetParam().code)), OrNull(GetParam().expected));
}

INSTANTIATE_TEST_SUITE_P(Codes, AttributeTypeNameTest,
                         ::testing::Values(NameCase{0, nullptr}, NameCase{1, L"Binary"}, NameCase{2, L"Boolean"},
                                           NameCase{3, L"Date"}, NameCase{4, L"Enumeration"},
                                           NameCase{5, L"Integer"}, NameCase{6, L"Object"}, NameCase{7, L"Real"},
                                           NameCase{8, L"String"}, NameCase{9, nullptr}, NameCase{-1, nullptr}));

TEST(OptionStatusName, CoversTheFourStatusesOnly)
{
    EXPECT_EQ(OrNull(GetOptionStatusName(OptionStatusEnabled)), L"Enabled");
    EXPECT_EQ(OrNull(GetOptionStatusName(OptionStatusDisabled)), L"Disabled");
    EXPECT_EQ(OrNull(GetOptionStatusName(OptionStatusCompulsory)), L"Compulsory");
    EXPECT_EQ(OrNull(GetOptionStatusName(OptionStatusDeprecated)), L"Deprecated");
    EXPECT_EQ(GetOptionStatusName(4), nullptr);
    EXPECT_EQ(GetOptionStatusName(-1), nullptr);
}

TEST(UOMFormulaName, NotSetAndUnknownCodesHaveNoWord)
{
    EXPECT_EQ(OrNull(GetUOMFormulaName(UOMFormulaLinear)), L"Linear");
    EXPECT_EQ(OrNull(GetUOMFormulaName(UOMFormulaDegreesAPI)), L"DegreesAPI");
    EXPECT_EQ(OrNull(GetUOMFormulaName(UOMFormulaGaugePressure)), L"GaugePressure");
    EXPECT_EQ(OrNull(GetUOMFormulaName(UOMFormulaVacuumPressure)), L"VacuumPressure");
    EXPECT_EQ(GetUOMFormulaName(UOMFormulaNotSet), nullptr);
    EXPECT_EQ(GetUOMFormulaName(17), nullptr);
}

TEST(UOMValue, AtOrBelowTheSentinelAndNaNAreNotSet)
{
    EXPECT_FALSE(IsUOMValueSet(kUOMValueNotSet));
    EXPECT_FALSE(IsUOMValueSet(-2e60));
    EXPECT_FALSE(IsUOMValueSet(-std::numeric_limits<double>::infinity()));
    EXPECT_FALSE(IsUOMValueSet(std::nan("")));
    EXPECT_TRUE(IsUOMValueSet(-1e59));
    EXPECT_TRUE(IsUOMValueSet(0.0));
}

} // namespace
