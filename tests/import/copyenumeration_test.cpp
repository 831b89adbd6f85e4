/*
 * Checks that CopyEnumeration brings an enumeration's own texts and its options into a target
 * enumeration made beforehand. One test copies Size from the source store and reads the options
 * back in order; the other copies an enumeration that has no options.
 */
#include "import/importcopies.h"

#include "import/impcopytestsupport.h"
#include "support/texthelpers.h"
#include "viewsunits/csenumeration.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using vxtest::Text;

class CopyEnumerationTest : public vxtest::ImportCopyTest {
protected:
    CopyEnumerationTest() { LoadBoth(); }
};

TEST_F(CopyEnumerationTest, OptionsKeepNameValueStateAndDescription)
{
    CCSEnumeration* size = store.NewEnumeration(L"Size", &Root());
    ASSERT_NE(size, nullptr);
    CopyEnumeration(*source.FindItem<CCSEnumeration>(L"Size"), *size);

    EXPECT_EQ(Text(size->GetDisplayName()), L"Pump size");
    EXPECT_EQ(Text(size->GetCategoryName()), L"Sizing");
    std::vector<COMOption*> options;
    size->GetOptions(options);
    // The count is asserted first because the checks below index the options directly.
    ASSERT_EQ(options.size(), 2u);
    EXPECT_EQ(Text(options[0]->Name), L"A");
    EXPECT_EQ(options[0]->IntegerValue, 0);
    EXPECT_EQ(options[0]->Status, OptionStatusEnabled);
    EXPECT_EQ(Text(options[0]->Description), L"d1");
    EXPECT_EQ(Text(options[1]->Name), L"B");
    // The values 0 and 5 are not consecutive, so numbering the options by position would give 1
    // here and fail.
    EXPECT_EQ(options[1]->IntegerValue, 5);
    EXPECT_EQ(options[1]->Status, OptionStatusDeprecated);
    EXPECT_EQ(Text(options[1]->Description), L"<null>");
    EXPECT_TRUE(Root().IsModified());
}

TEST_F(CopyEnumerationTest, EnumerationWithoutOptionsAddsNone)
{
    // Both enumerations live in the working store, so the copy does not depend on the source file
    // for its empty input.
    CCSEnumeration& empty = *store.NewEnumeration(L"Empty", &Root());
    CCSEnumeration& target = *store.NewEnumeration(L"Target", &Root());
    CopyEnumeration(empty, target);
    std::vector<COMOption*> options;
    target.GetOptions(options);
    EXPECT_TRUE(options.empty());
}

} // namespace
