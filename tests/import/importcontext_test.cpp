/*
 * Checks that IsSkipped finds a key only when its parts together make the whole "!"-separated
 * text, in any case, and that both override flags start false.
 */
#include "import/importcontext.h"

#include <gtest/gtest.h>

namespace {

TEST(ImportContext, SkipKeysMatchWholeKeysWithoutRegardToCase)
{
    ImportContext context;
    ASSERT_TRUE(context.skipKeys.Add(L"SuperClass!Node!PlantItem"));
    ASSERT_TRUE(context.skipKeys.Add(L"View!ObjectMapperPumpAround"));

    EXPECT_TRUE(context.IsSkipped(L"Superclass", L"node", L"PLANTITEM"));
    EXPECT_TRUE(context.IsSkipped(L"view", L"objectmapperpumparound"));
    // A missing part, a shortened part and an extra part each miss.
    EXPECT_FALSE(context.IsSkipped(L"SuperClass", L"Node"));
    EXPECT_FALSE(context.IsSkipped(L"SuperClass", L"Node", L"Plant"));
    EXPECT_FALSE(context.IsSkipped(L"View", L"ObjectMapperPumpAround", L"x"));
    EXPECT_FALSE(context.overrideDescription);
    EXPECT_FALSE(context.overrideCategoryName);
}

} // namespace
