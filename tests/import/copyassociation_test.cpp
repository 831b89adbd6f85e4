/*
 * Checks what CopyAssociation carries from an association in the source store to a new one of the
 * same name in the working store. Each test makes the classes its roles need, copies one
 * association, and compares every role as a single flattened string. The outcome for a role
 * depends on whether the working store can find the role's class at the time of the copy.
 */
#include "import/importcopies.h"

#include "classstore/csassociation.h"
#include "classstore/csclass.h"
#include "import/impcopytestsupport.h"
#include "support/texthelpers.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using vxtest::Text;

class CopyAssociationTest : public vxtest::ImportCopyTest {
protected:
    CopyAssociationTest() { LoadBoth(); }

    CCSAssociation& Copied(const wchar_t* name)
    {
        CCSAssociation* made = store.NewAssociation(name, &Root());
        EXPECT_NE(made, nullptr);
        CopyAssociation(*source.FindItem<CCSAssociation>(name), *made);
        return *made;
    }

    // Joins the fixed texts as Name|Multiplicity|ClassName|DisplayName|Description|CategoryName,
    // then appends |name=value for each custom property. A text that is not set shows as <null>,
    // so an absent value differs from an empty one.
    static std::wstring Role(const CCSAssociation& association, std::int32_t index)
    {
        const COMRole& role = *association.GetRole(index);
        std::wstring text = Text(role.Name) + L"|" + Text(role.Multiplicity) + L"|" + Text(role.ClassName) + L"|" +
                            Text(role.DisplayName) + L"|" + Text(role.Description) + L"|" + Text(role.CategoryName);
        for (const StringPair& pair : role.CustomProperties) text += L"|" + Text(pair.name) + L"=" + Text(pair.value);
        return text;
    }
};

TEST_F(CopyAssociationTest, RolesTakeTheSourceRolesAndTheAssociationsCategory)
{
    // Pump has to exist before the copy, because a role keeps its class only if the working store
    // has it. Motor is found below without being made here.
    ASSERT_NE(store.NewClass(L"Pump", &Root()), nullptr);
    CCSAssociation& driven = Copied(L"PumpDrivenBy");

    EXPECT_EQ(Text(driven.GetDisplayName()), L"Driven by");
    EXPECT_EQ(Text(driven.GetCategoryName()), L"Drives");
    OwnedStringArray disciplines;
    driven.GetDisciplines(disciplines);
    EXPECT_EQ(vxtest::Texts(disciplines), (std::vector<std::wstring>{L"Mechanical"}));
    EXPECT_EQ(Role(driven, 0), L"Pump|1|Pump|<null>|<null>|Drives");
    EXPECT_EQ(Role(driven, 1), L"Motor|n|Motor|Drive motor|The motor that turns the shaft.|Drives|Kind=Electric");
    // The working store's classes show the roles.
    ASSERT_EQ(store.FindClass(L"Pump")->GetRoleAttributes().size(), 1u);
    // Each class shows the role at the opposite end: Pump lists Motor, and Motor lists Pump.
    EXPECT_EQ(Text(store.FindClass(L"Pump")->GetRoleAttributes().front()->GetName()), L"Motor");
    ASSERT_EQ(store.FindClass(L"Motor")->GetRoleAttributes().size(), 1u);
    EXPECT_EQ(Text(store.FindClass(L"Motor")->GetRoleAttributes().front()->GetName()), L"Pump");
}

TEST_F(CopyAssociationTest, RoleClassTheWorkingStoreLacksIsLeftAsItWas)
{
    ASSERT_NE(store.NewClass(L"Pump", &Root()), nullptr);
    CCSAssociation& feeds = Copied(L"PumpFeeds");
    EXPECT_EQ(Text(feeds.GetDescription()), L"Where the pump sends its flow.");
    EXPECT_EQ(Role(feeds, 0), L"Feeder|1|Pump|<null>|<null>|Process");
    // The working store has no Tank class, so the class name stays null while the role's name,
    // multiplicity and display name still arrive.
    EXPECT_EQ(Role(feeds, 1), L"Tank|n|<null>|Receiving tank|<null>|Process");
}

} // namespace
