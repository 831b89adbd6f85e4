#include "mainframetestsupport.h"

#include "shell/itemoperations.h"
#include "classstore/csassociation.h"
#include "classstore/csclass.h"
#include "classstore/csclassattribute.h"
#include "globalinclude/reportinfo.h"
#include "globalinclude/usageinfo.h"
#include "viewsunits/csclassview.h"
#include "viewsunits/csenumeration.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>

namespace {

// The items of the main window fixture that the operations are tried on.
class ItemOperations : public vxtest::MainFrameTest {
protected:
    void SetUp() override
    {
        Open("Frame.vxcl");
        compressor = Store().FindClass(L"Compressor");
        ASSERT_NE(compressor, nullptr);
        speed = compressor->FindAttribute(L"Speed", true);
        seal = Store().FindItem<CCSEnumeration>(L"Seal Type");
        ASSERT_NE(speed, nullptr);
        ASSERT_NE(seal, nullptr);
    }

    CCSClass* compressor = nullptr;
    CCSClassAttribute* speed = nullptr;
    CCSEnumeration* seal = nullptr;
};

// A kind's operation reaches an item of the kind's own class only: another
// class, a null item, a folder, an option and an unknown code do nothing.
TEST_F(ItemOperations, ChecksReachOnlyTheKindsOwnItems)
{
    struct Case {
        const char* what;
        std::int32_t kind;
        ItemPtr item;
        std::size_t rows;
    };
    const Case cases[] = {
        {"class", ItemClass, compressor, 3},
        {"attribute", ItemAttribute, speed, 1},
        {"class as attribute", ItemAttribute, compressor, 0},
        {"attribute as class", ItemClass, speed, 0},
        {"null class", ItemClass, static_cast<CCSClass*>(nullptr), 0},
        {"option", ItemEnumerationOption, seal, 0},
        {"folder", ItemClassFolder, Root(), 0},
        {"unassigned code", 17, compressor, 0},
    };
    for (const Case& c : cases) {
        CReportInfo report;
        CheckItem(c.kind, c.item, report, true);
        EXPECT_EQ(report.GetCount(), c.rows) << c.what;
    }
}

TEST_F(ItemOperations, UsageQueriesReachOnlyTheKindsOwnItems)
{
    struct Case {
        const char* what;
        std::int32_t kind;
        ItemPtr item;
        bool found;
    };
    const Case cases[] = {
        {"enumeration", ItemEnumeration, seal, true},
        {"enumeration as class", ItemClass, seal, false},
        {"option", ItemEnumerationOption, seal, false},
        {"null enumeration", ItemEnumeration, static_cast<CCSEnumeration*>(nullptr), false},
    };
    for (const Case& c : cases) {
        CUsageInfo usages;
        FindItemUsages(c.kind, c.item, usages);
        EXPECT_EQ(usages.GetCount() > 0, c.found) << c.what;
    }
}

// The store's item-added notice names the item by its kind; the item is
// typed as the kind's class, or is none when it is not one.
TEST_F(ItemOperations, TheItemAddedNoticeTypesTheItemByItsKind)
{
    CCSClassView* view = Store().NewClassView(L"V", Root());
    ASSERT_NE(view, nullptr);
    struct Case {
        const char* what;
        std::int32_t kind;
        CCSBase* item;
        ItemPtr typed;
    };
    const Case cases[] = {
        {"class view", ItemClassView, view, view},
        {"class", ItemClass, compressor, compressor},
        {"enumeration", ItemEnumeration, seal, seal},
        {"class view as class", ItemClass, view, {}},
        {"option", ItemEnumerationOption, seal, {}},
        {"folder", ItemClassFolder, compressor, {}},
        {"library", ItemLibrary, compressor, {}},
        {"unassigned code", 18, compressor, {}},
    };
    for (const Case& c : cases) EXPECT_EQ(ItemPtrOf(c.kind, c.item), c.typed) << c.what;
}

// An association goes from every library whatever library is selected; a
// kind without a delete, another class and a null item delete nothing.
TEST_F(ItemOperations, DeletesTakeTheKindsOwnItemsFromTheKindsLibraries)
{
    CCSAssociation* owns = Store().NewAssociation(L"Owns", Root());
    ASSERT_NE(owns, nullptr);

    EXPECT_FALSE(DeleteItemOf(ItemClass, owns, Root()));
    EXPECT_FALSE(DeleteItemOf(ItemAttribute, speed, Root()));
    EXPECT_FALSE(DeleteItemOf(ItemAssociation, static_cast<CCSAssociation*>(nullptr), Root()));
    EXPECT_FALSE(DeleteItemOf(ItemEnumerationOption, seal, Root()));
    ASSERT_NE(Store().FindItem<CCSAssociation>(L"Owns"), nullptr);
    EXPECT_NE(Store().FindItem<CCSEnumeration>(L"Seal Type"), nullptr);

    EXPECT_TRUE(DeleteItemOf(ItemAssociation, owns, nullptr));
    EXPECT_EQ(Store().FindItem<CCSAssociation>(L"Owns"), nullptr);
}

} // namespace
