/*
 * Checks what CopyTo carries from a loaded class to another and what it leaves behind. The target
 * keeps the superclasses it already had and gains the source's texts, custom properties and own
 * attributes, the latter as new definitions in the root library. Copying a class onto itself must
 * neither double its attributes nor mark a library as modified.
 */
#include "classstore/attributeeditfixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using vxtest::PairsOf;
using vxtest::Text;
using vxtest::Texts;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::Pair;

using CopyClass = vxtest::AttributeEditTest;

TEST_F(CopyClass, TheTargetTakesPropertiesSuperclassesAndOwnAttributes)
{
    Load();
    CCSClass& pump = Class(L"Pump");
    ASSERT_EQ(pump.SetDisplayNameAttribute(L"Tag"), EditResult::Written);
    CCSClass* copy = store.NewClass(L"Pump Copy", nullptr);
    ASSERT_NE(copy, nullptr);
    // The target has a superclass before the copy, so that the list read afterwards tells
    // appending from replacing: Equipment from here and Equipment from Pump give two entries, and
    // the duplicate stays.
    ASSERT_EQ(copy->AddSuperClassName(L"Equipment"), EditResult::Written);

    pump.CopyTo(*copy);

    EXPECT_EQ(Text(copy->GetDisplayName()), L"Pump");
    EXPECT_EQ(Text(copy->GetDescription()), L"Centrifugal or positive displacement pump.");
    EXPECT_EQ(Text(copy->GetCategoryName()), L"Rotating");
    StringPairMap properties;
    copy->GetCustomProperties(properties);
    EXPECT_THAT(PairsOf(properties), ElementsAre(Pair(L"Owner", L"Ops"), Pair(L"Rev", L"3")));
    EXPECT_EQ(Text(copy->GetDisplayNameAttribute()), L"Tag");
    OwnedStringArray superclasses;
    copy->GetSuperClassNames(superclasses);
    EXPECT_THAT(Texts(superclasses), ElementsAre(L"Equipment", L"Equipment"));

    EXPECT_THAT(OwnNames(*copy), ElementsAre(L"Tag", L"Rated Flow", L"Motor"));
    EXPECT_TRUE(copy->GetRoleAttributes().empty());
    // Driver is a role attribute of Pump, which comes from an association rather than from the
    // class itself, so it is not copied.
    EXPECT_EQ(copy->FindAttribute(L"Driver", true), nullptr);
    // The attributes are paired by index, which relies on OwnNames above having found the same
    // names in the same order.
    for (std::size_t i = 0; i < pump.GetOwnAttributes().size(); ++i) {
        const CCSClassAttribute& source = *pump.GetOwnAttributes()[i];
        const CCSClassAttribute& made = *copy->GetOwnAttributes()[i];
        SCOPED_TRACE(Text(source.GetName()));
        // Everything compared here must match except the GUID: the copy's attributes are
        // definitions of their own, not extensions of the source's.
        EXPECT_NE(made.GetGUID(), source.GetGUID());
        EXPECT_EQ(made.GetDataType(), source.GetDataType());
        EXPECT_EQ(Text(made.GetMultiplicity()), Text(source.GetMultiplicity()));
        EXPECT_EQ(made.IsCaseFixed(), source.IsCaseFixed());
        EXPECT_EQ(made.IsCloneFixed(), source.IsCloneFixed());
        EXPECT_EQ(Text(made.GetClassName()), Text(source.GetClassName()));
        EXPECT_EQ(Text(made.GetQuantityTypeName()), Text(source.GetQuantityTypeName()));
        OwnedStringArray sourceDisciplines;
        OwnedStringArray madeDisciplines;
        source.GetDisciplines(sourceDisciplines);
        made.GetDisciplines(madeDisciplines);
        EXPECT_EQ(Texts(madeDisciplines), Texts(sourceDisciplines));
    }
    EXPECT_THAT(DefinitionNamesIn(*copy, &Root()), ElementsAre(L"Tag", L"Rated Flow", L"Motor"));
    EXPECT_THAT(SavedBytes(Root()), HasSubstr("<ClassName>Pump Copy</ClassName>"));
}

TEST_F(CopyClass, ACopyOntoItselfChangesNothing)
{
    Load();
    CCSClass& pump = Class(L"Pump");

    pump.CopyTo(pump);

    EXPECT_THAT(OwnNames(pump), ElementsAre(L"Tag", L"Rated Flow", L"Motor"));
    EXPECT_EQ(ModifiedFlags(), NothingModified());
}

} // namespace
