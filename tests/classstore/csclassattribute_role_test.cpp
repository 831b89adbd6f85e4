/*
 * Tests the attributes that a class shows for the roles of an association. Such an attribute has
 * no definitions of its own: its getters read the association's primary definition, and the
 * setters that have a role form write back into that definition's role. The fixture builds the
 * association in the root library and finds the attribute on the opposite class; the tests then
 * edit through the attribute and check the stored role. Other setters must refuse and leave the
 * library unmodified.
 */
#include "classstore/csclassattribute_testsupport.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

using vxtest::AttributeStore;
using vxtest::NameList;
using vxtest::Text;
using vxtest::Texts;

// The association Owns from Person (role 0, "Owner") to Thing (role 1,
// "Item"), its primary in the root library. Thing shows role 0 as its role
// attribute Owner, Person shows role 1 as Item.
class RoleAttribute : public ::testing::Test {
protected:
    RoleAttribute()
    {
        person = &s.PlainClass(L"Person", 1);
        thing = &s.PlainClass(L"Thing", 2);
        other = &s.PlainClass(L"Other", 3);
        COMAssociation& definition = s.AssociationDefinition(s.Root(), L"Owns", 5, L"Person", L"Thing");
        definition.DisciplineNames.Add(L"Process");
        definition.CustomProperties = vxtest::Pairs({{L"Shared", L"yes"}});
        // Role 0 gets distinct values and role 1 is left alone, so an edit that lands on the wrong
        // role shows up.
        Role(0).Multiplicity.Assign(L"N");
        Role(0).DisplayName.Assign(L"Owned by");
        Role(0).Description.Assign(L"Who owns it");
        Role(0).CustomProperties = vxtest::Pairs({{L"Side", L"left"}});
        owns = &s.AddAssociation(definition);
        EXPECT_TRUE(owns->PostCombine(L"Owns"));
        // Building the model may have marked the library, so the flag is reset here. The tests can
        // then take IsModified as the effect of their own edits.
        s.Root().SetModified(false);
        // Looked up last, after the association has been added and PostCombine has run.
        owner = FindRole(*thing, L"Owner");
    }

    // Reads the stored role directly from the root library, so the checks do not depend on the
    // getters of the attribute under test.
    COMRole& Role(std::size_t index) const { return s.Root().Associations.front()->Roles[index]; }
    // Returns null when no role attribute has that name. The tests rely on this to show that an
    // attribute has left a class.
    static CCSClassAttribute* FindRole(const CCSClass& holder, const wchar_t* name)
    {
        for (const auto& attribute : holder.GetRoleAttributes()) {
            if (Text(attribute->GetName()) == name) return attribute.get();
        }
        return nullptr;
    }

    AttributeStore s;
    CCSClass* person = nullptr;
    CCSClass* thing = nullptr;
    CCSClass* other = nullptr;
    CCSAssociation* owns = nullptr;
    CCSClassAttribute* owner = nullptr;
};

TEST_F(RoleAttribute, ReadsItsRoleOfThePrimaryDefinition)
{
    ASSERT_NE(owner, nullptr);
    EXPECT_TRUE(owner->IsRoleAttribute());
    EXPECT_EQ(owner->GetRoleIndex(), 0);
    EXPECT_EQ(owner->GetGUID(), vxtest::TestGuid(51));
    EXPECT_TRUE(owner->GetDefinitions().empty());
    EXPECT_EQ(owner->GetDataType(), AttributeTypeObject);
    EXPECT_EQ(Text(owner->GetClassName()), L"Person");
    EXPECT_EQ(owner->GetTypeClass(), person);
    EXPECT_EQ(owner->GetEnumName(), nullptr);
    EXPECT_EQ(owner->GetQuantityTypeName(), nullptr);
    EXPECT_EQ(owner->GetDefaultValue(), nullptr);
    EXPECT_EQ(Text(owner->GetMultiplicity()), L"N");
    EXPECT_FALSE(owner->IsSingleValued());
    // An ordinary Object attribute is case-fixed; a role attribute reports false for all three
    // flags even though its data type is Object.
    EXPECT_FALSE(owner->IsCaseFixed());
    EXPECT_FALSE(owner->IsCloneFixed());
    EXPECT_FALSE(owner->IsDefaultFixed());
    EXPECT_EQ(Text(owner->GetDisplayName()), L"Owned by");
    // GetDisplayName answers with the role's text, but there is no display name in a definition of
    // its own to return here.
    EXPECT_EQ(owner->GetOwnDisplayName(), nullptr);
    EXPECT_EQ(Text(owner->GetDescription()), L"Who owns it");
    OwnedStringArray disciplines;
    owner->GetDisciplines(disciplines);
    // The disciplines come from the association, since the role itself was given none.
    EXPECT_EQ(Texts(disciplines), std::vector<std::wstring>{L"Process"});
    // The common getters see no definitions: neither the role's nor the association's pairs.
    StringPairMap properties;
    owner->GetCustomProperties(properties);
    EXPECT_TRUE(properties.empty());
    EXPECT_EQ(owner->GetClassStore(), &s.store);
    EXPECT_EQ(owner->GetLocation(CCSClassAttribute::ColumnType), (CLocationObject{ItemAttribute, L"Thing", L"Owner", 6}));
    EXPECT_FALSE(owner->AreAllDefinitionsWritable());
    // Being not editable does not block the setters that have a role form; those write to the
    // association instead.
    EXPECT_FALSE(owner->IsEditable());
}

TEST_F(RoleAttribute, SettersWithoutARoleFormChangeNothing)
{
    COMAssociation& primary = *s.Root().Associations.front();
    EXPECT_EQ(owner->SetName(L"Holder"), EditResult::Refused);
    EXPECT_EQ(owner->SetEnumName(L"Colour"), EditResult::Refused);
    EXPECT_EQ(owner->SetQuantityType(L"Length"), EditResult::Refused);
    EXPECT_EQ(owner->SetDataType(AttributeTypeString, nullptr), EditResult::Refused);
    EXPECT_EQ(owner->SetDisplayName(L"Holder"), EditResult::Refused);
    EXPECT_EQ(owner->SetDisciplines(NameList({L"Electrical"})), EditResult::Refused);
    EXPECT_EQ(owner->SetLocalDescription(L"Text"), EditResult::Refused);
    EXPECT_EQ(owner->SetCategoryName(L"Ownership"), EditResult::Refused);
    EXPECT_EQ(Text(owner->GetName()), L"Owner");
    EXPECT_EQ(Role(0).DisplayName.view(), L"Owned by");
    EXPECT_EQ(primary.DisciplineNames.size(), 1u);
    EXPECT_TRUE(Role(0).CategoryName.IsNull());
    // Person, Thing and Other: no class extension was created on the way to a refusal.
    EXPECT_EQ(s.Root().Classes.size(), 3u);
    EXPECT_TRUE(s.Root().Associations.size() == 1u && !s.Root().IsModified());
}

TEST_F(RoleAttribute, DescriptionMultiplicityAndPropertiesGoToTheRole)
{
    EXPECT_EQ(owner->SetDescription(L"  Owner\r\n"), EditResult::Written);
    // The text is stored as given, with its leading blanks and line break. SetLocalDescription on
    // an ordinary attribute trims it.
    EXPECT_EQ(Role(0).Description.view(), L"  Owner\r\n");
    EXPECT_TRUE(s.Root().IsModified());
    s.Root().SetModified(false);
    // Role values are compared without regard to case. The blanks and line break are repeated
    // because they are part of the stored text.
    EXPECT_EQ(owner->SetDescription(L"  OWNER\r\n"), EditResult::Unchanged);
    EXPECT_EQ(owner->SetMultiplicity(L"n"), EditResult::Unchanged);
    // Both the key and the value differ only in case, so the pairs count as equal and the library
    // stays unmodified.
    EXPECT_EQ(owner->SetCustomProperties(vxtest::Pairs({{L"side", L"LEFT"}})), EditResult::Unchanged);
    EXPECT_FALSE(s.Root().IsModified());

    // An empty multiplicity stands for 1. The role holds N, so this is a real change and 1 is what
    // gets stored.
    EXPECT_EQ(owner->SetMultiplicity(L""), EditResult::Written);
    EXPECT_EQ(Role(0).Multiplicity.view(), L"1");
    // The new pairs replace the role's old ones: Side changes from left to right and Kind is
    // added.
    EXPECT_EQ(owner->SetCustomProperties(vxtest::Pairs({{L"Side", L"right"}, {L"Kind", L"legal"}})),
              EditResult::Written);
    EXPECT_EQ(vxtest::AsMap(Role(0).CustomProperties),
              (std::map<std::wstring, std::wstring>{{L"Kind", L"legal"}, {L"Side", L"right"}}));
    // The association's own pairs are neither read nor merged.
    EXPECT_EQ(vxtest::AsMap(s.Root().Associations.front()->CustomProperties),
              (std::map<std::wstring, std::wstring>{{L"Shared", L"yes"}}));
    EXPECT_TRUE(Role(1).CustomProperties.empty());
    EXPECT_TRUE(s.Root().IsModified());
}

TEST_F(RoleAttribute, ItsNameFollowsTheRole)
{
    EXPECT_EQ(owns->SetRoleName(0, L"Holder"), EditResult::Written);
    EXPECT_EQ(Text(owner->GetName()), L"Holder");
    // The same object answers to the new name, so pointers held to a role attribute survive the
    // rename.
    EXPECT_EQ(FindRole(*thing, L"Holder"), owner);
}

TEST_F(RoleAttribute, AClassNameMovesTheOtherRolesAttribute)
{
    // Owner leads to Person; naming Other moves Item from Person to Other.
    CCSClassAttribute* item = FindRole(*person, L"Item");
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(owner->SetClassName(L"other"), EditResult::Written);
    // The class is found without regard to case, but the name is stored as it was typed.
    EXPECT_EQ(Role(0).ClassName.view(), L"other");
    EXPECT_EQ(FindRole(*person, L"Item"), nullptr);
    EXPECT_NE(FindRole(*other, L"Item"), nullptr);
    // Thing is still the class of role 1, so Owner stays where it is and remains the same object.
    EXPECT_EQ(FindRole(*thing, L"Owner"), owner);
    EXPECT_EQ(owner->GetTypeClass(), other);
    // A class that does not exist in the store is refused, and the role keeps its previous class.
    EXPECT_EQ(owner->SetClassName(L"Nowhere"), EditResult::Refused);
    EXPECT_EQ(Role(0).ClassName.view(), L"other");
}

TEST_F(RoleAttribute, CopyingOntoARoleAttributeWritesOnlyTheRoleForms)
{
    COMClass& definition = AttributeStore::ClassDefinition(s.Root(), L"Pump", 4);
    COMAttribute& primary = AttributeStore::Attribute(definition, L"Tag", 41);
    primary.Type = AttributeTypeObject;
    // Differs from the role's present class Person, so the copy also has to move Item to Other, as
    // a direct SetClassName would.
    primary.ClassName.Assign(L"Other");
    primary.Multiplicity.Assign(L"1");
    primary.DisplayName.Assign(L"Tag name");
    primary.Description.Assign(L"Copied text");
    primary.CustomProperties = vxtest::Pairs({{L"Source", L"pump"}});
    const CCSClassAttribute& tag = *s.Combine({&definition}).GetOwnAttributes().front();
    tag.CopyPropertiesTo(*owner, true);
    EXPECT_EQ(Role(0).Description.view(), L"Copied text");
    EXPECT_EQ(vxtest::AsMap(Role(0).CustomProperties), (std::map<std::wstring, std::wstring>{{L"Source", L"pump"}}));
    EXPECT_EQ(Role(0).Multiplicity.view(), L"1");
    EXPECT_EQ(Role(0).ClassName.view(), L"Other");
    // The display name has no role form. The copy passes over it without disturbing the values
    // that can be written.
    EXPECT_EQ(Role(0).DisplayName.view(), L"Owned by");
    EXPECT_TRUE(owner->GetDefinitions().empty());
    EXPECT_NE(FindRole(*other, L"Item"), nullptr);
}

} // namespace
