/*
 * Exercises the life of an association between two classes: combining its definitions from several
 * libraries, editing it, renaming it, moving it and deleting it. Definitions are added to a
 * library, attached to a CCSAssociation item and then post-combined, which gives each class an
 * attribute for the role at the other end. Edits are then checked in three places that must agree:
 * the definition in its library, the library's modified flag, and the role attributes or name
 * index of the store. Messages are captured, so silence is checked as well as text. The root and
 * piping libraries accept edits, while the base library stands for a compiled one.
 */
#include "classstore/csclassattribute_testsupport.h"
#include "globalinclude/usageinfo.h"
#include "objectmodel/guidsource.h"
#include "support/threaderror.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using vxtest::AttributeStore;
using vxtest::NameList;
using vxtest::Text;
using vxtest::Texts;
using vxtest::ThreadErrorDescription;

// The role attributes of the class, as (name, role index) texts.
std::vector<std::wstring> RoleAttributes(const CCSClass& holder)
{
    std::vector<std::wstring> roles;
    for (const auto& attribute : holder.GetRoleAttributes()) {
        roles.push_back(Text(attribute->GetName()) + L"/" + std::to_wstring(attribute->GetRoleIndex()));
    }
    return roles;
}

class Associations : public ::testing::Test {
protected:
    // Creates the three classes before any association exists, because a role whose class name
    // finds no class gets no attribute.
    Associations() : capture(LogSeverity::Detail), guids(1000), guidScope(guids)
    {
        a = &s.PlainClass(L"A", 1);
        b = &s.PlainClass(L"B", 2);
        c = &s.PlainClass(L"C", 3);
    }

    // Owns between A (role 0) and C (role 1), primary in the library.
    CCSAssociation& Owns(COMVXClassLibrary& library)
    {
        // The definition must be attached before PostCombine runs, since that is the call that
        // makes the role attributes on A and C.
        CCSAssociation& owns = s.AddAssociation(s.AssociationDefinition(library, L"Owns", 5, L"A", L"C"));
        EXPECT_TRUE(owns.PostCombine(L"Owns"));
        return owns;
    }
    // Dereferences without a check, so it may be used just on associations that have a primary
    // definition.
    COMAssociation& Primary(const CCSAssociation& association) const { return *association.GetPrimaryDefinition(); }

    // Members are built in this order and destroyed in reverse. guidScope refers to guids and must
    // follow it, and the store comes last so that the message capture and the GUID source outlive
    // it.
    vxtest::ScopedModuleCapture capture;
    SequentialGuidSource guids;
    ScopedGuidSource guidScope;
    AttributeStore s;
    CCSClass* a = nullptr;
    CCSClass* b = nullptr;
    CCSClass* c = nullptr;
};

TEST_F(Associations, EachClassShowsTheFarRoleAsAnAttribute)
{
    CCSAssociation& owns = Owns(s.Root());
    // The attribute sits on the opposite class: role 0 (Owner) names A, so C shows Owner/0, and
    // role 1 (Item) names C, so A shows Item/1. GetRoleOwnerClass follows the same crossing,
    // returning C for 0 and A for 1, and null for an index past the two roles.
    EXPECT_EQ(RoleAttributes(*c), std::vector<std::wstring>{L"Owner/0"});
    EXPECT_EQ(RoleAttributes(*a), std::vector<std::wstring>{L"Item/1"});
    EXPECT_EQ(c->GetRoleAttributes().front()->GetAssociation(), &owns);
    EXPECT_EQ(owns.GetRoleOwnerClass(0), c);
    EXPECT_EQ(owns.GetRoleOwnerClass(1), a);
    EXPECT_EQ(owns.GetRoleOwnerClass(2), nullptr);
    // A second post-combine links the same attributes again.
    const CCSClassAttribute* shown = c->GetRoleAttributes().front().get();
    // The link is cut by hand so that the next PostCombine has something to restore. The unchanged
    // size and pointer then prove that the existing attribute was reused, not duplicated or
    // replaced.
    c->GetRoleAttributes().front()->SetAssociation(nullptr);
    EXPECT_TRUE(owns.PostCombine(L"Owns"));
    EXPECT_EQ(c->GetRoleAttributes().size(), 1u);
    EXPECT_EQ(c->GetRoleAttributes().front().get(), shown);
    EXPECT_EQ(shown->GetAssociation(), &owns);
    EXPECT_TRUE(capture.pane.lines.empty());
}

TEST_F(Associations, BothRolesOnOneClassGiveItTwoRoleAttributes)
{
    // The second role spells the class as "b", which still finds B because class names are matched
    // without regard to case.
    CCSAssociation& likes = s.AddAssociation(s.AssociationDefinition(s.Root(), L"Likes", 6, L"B", L"b"));
    EXPECT_TRUE(likes.PostCombine(L"Likes"));
    EXPECT_EQ(RoleAttributes(*b), (std::vector<std::wstring>{L"Owner/0", L"Item/1"}));

    // Each role is corrected and reported separately, so one call gives two messages here.
    likes.CorrectClassName(L"B", L"Bee");
    EXPECT_EQ(capture.pane.Texts(),
              (std::vector<std::wstring>{L"Correcting Class Name of association Likes role Owner\n",
                                         L"Correcting Class Name of association Likes role Item\n"}));
    EXPECT_EQ(Primary(likes).Roles[0].ClassName.view(), L"Bee");
    EXPECT_EQ(Primary(likes).Roles[1].ClassName.view(), L"Bee");
    EXPECT_TRUE(s.Root().IsModified());

    CUsageInfo usages;
    likes.FindClassUsages(L"BEE", usages);
    // Both roles name Bee, yet the association is listed once: a usage stands for the association,
    // not for a role.
    ASSERT_EQ(usages.GetCount(), 1u);
    EXPECT_EQ(usages.GetAt(0).text, L"The class is used as a role of association Likes");
    EXPECT_EQ(usages.GetAt(0).name, L"Likes");
    EXPECT_EQ(usages.GetAt(0).kind, ItemAssociation);
    EXPECT_EQ(usages.GetAt(0).location, (CLocationObject{ItemAssociation, L"Likes", L"", 0}));
    // The count stays 1 although A is not used, so the call adds to the caller's list and does not
    // clear it first.
    likes.FindClassUsages(L"A", usages);
    EXPECT_EQ(usages.GetCount(), 1u);
}

TEST_F(Associations, ACompiledPrimaryKeepsTheOldClassNameWithAWarningPerRole)
{
    CCSAssociation& likes = s.AddAssociation(s.AssociationDefinition(*s.base, L"Likes", 6, L"B", L"B"));
    EXPECT_TRUE(likes.PostCombine(L"Likes"));
    // The old name matches B despite its case, so it is the compiled library that prevents the
    // change. Each role gives its own warning, and the library must not be marked modified.
    likes.CorrectClassName(L"b", L"Bee");
    EXPECT_EQ(capture.pane.Texts(),
              (std::vector<std::wstring>{
                  L"Unable to correct Class Name of assocation Likes role Owner - it is part of class store Base\n",
                  L"Unable to correct Class Name of assocation Likes role Item - it is part of the class store Base\n"}));
    EXPECT_EQ(Primary(likes).Roles[0].ClassName.view(), L"B");
    EXPECT_FALSE(s.base->IsModified());
}

TEST_F(Associations, MissingRoleGuidsAreMadeOnceInAWritablePrimary)
{
    COMAssociation& definition = s.AssociationDefinition(s.Root(), L"Owns", 5, L"A", L"C");
    // Both GUIDs are cleared before the association is combined, which leaves PostCombine to fill
    // them.
    definition.Roles[0].PrimaryGUID = {};
    definition.Roles[1].PrimaryGUID = {};
    CCSAssociation& owns = s.AddAssociation(definition);
    EXPECT_TRUE(owns.PostCombine(L"Owns"));
    EXPECT_FALSE(definition.Roles[0].PrimaryGUID.IsNull());
    EXPECT_FALSE(definition.Roles[1].PrimaryGUID.IsNull());
    EXPECT_FALSE(definition.Roles[0].PrimaryGUID == definition.Roles[1].PrimaryGUID);
    // One message covers both roles, although two different GUIDs were made.
    EXPECT_EQ(capture.pane.Texts(),
              std::vector<std::wstring>{L"Creating missing GUID's for roles of Association Owns\n"});
    EXPECT_TRUE(capture.pane.lines.front().bringToFront);
    EXPECT_TRUE(s.Root().IsModified());
    // The role attribute made afterwards carries its role's new GUID.
    EXPECT_EQ(c->GetRoleAttributes().front()->GetGUID(), definition.Roles[0].PrimaryGUID);
}

TEST_F(Associations, ACompiledPrimaryGetsNoRoleGuids)
{
    COMAssociation& definition = s.AssociationDefinition(*s.base, L"Owns", 5, L"A", L"C");
    definition.Roles[0].PrimaryGUID = {};
    CCSAssociation& owns = s.AddAssociation(definition);
    EXPECT_TRUE(owns.PostCombine(L"Owns"));
    // The missing GUID is tolerated without a message, and C still gets its attribute, so role
    // attributes do not depend on a role GUID.
    EXPECT_TRUE(definition.Roles[0].PrimaryGUID.IsNull());
    EXPECT_TRUE(capture.pane.lines.empty());
    EXPECT_FALSE(s.base->IsModified());
    EXPECT_EQ(RoleAttributes(*c), std::vector<std::wstring>{L"Owner/0"});
}

TEST_F(Associations, ARoleNamingNoClassGetsNoAttribute)
{
    CCSAssociation& owns = s.AddAssociation(s.AssociationDefinition(s.Root(), L"Owns", 5, L"A", L"Nowhere"));
    EXPECT_TRUE(owns.PostCombine(L"Owns"));
    // Role 1 names the unknown class but its attribute belongs on A, so it is still made. Role 0's
    // attribute would belong on Nowhere, which is why the owner class of role 0 is the null one.
    EXPECT_EQ(RoleAttributes(*a), std::vector<std::wstring>{L"Item/1"});
    EXPECT_EQ(owns.GetRoleOwnerClass(0), nullptr);
    EXPECT_TRUE(capture.pane.lines.empty());
}

TEST_F(Associations, AnAssociationWithOnlyExtensionsLeavesAndItsExtensionsAreDeleted)
{
    CCSAssociation& owns = s.store.FindOrCreateItem<CCSAssociation>(L"Owns");
    // Both definitions share the name and GUID 5, and neither is a primary, so nothing establishes
    // the association itself.
    owns.AddDefinition(vxtest::Named(s.piping->AddAssociation(), L"Owns", {}, vxtest::TestGuid(5)));
    owns.AddDefinition(vxtest::Named(s.Root().AddAssociation(), L"Owns", {}, vxtest::TestGuid(5)));
    EXPECT_FALSE(owns.PostCombine(L"Owns"));
    EXPECT_EQ(capture.pane.Texts(),
              std::vector<std::wstring>{L"    Removing association Owns, it is no longer in any included library\n"});
    EXPECT_TRUE(owns.GetDefinitions().empty());
    // Deletion reaches into every library that held an extension, and each one is marked modified
    // so that the removal can be saved.
    EXPECT_TRUE(s.piping->Associations.empty());
    EXPECT_TRUE(s.Root().Associations.empty());
    EXPECT_TRUE(s.piping->IsModified());
    EXPECT_TRUE(s.Root().IsModified());
}

TEST_F(Associations, ExtensionsAreKeptWhileAnIncludeIsMissing)
{
    // This must be set before PostCombine, which otherwise deletes the extensions as in the test
    // above.
    s.store.SetKeepOrphanedDefinitions(true);
    CCSAssociation& owns = s.store.FindOrCreateItem<CCSAssociation>(L"Owns");
    owns.AddDefinition(vxtest::Named(s.Root().AddAssociation(), L"Owns", {}, vxtest::TestGuid(5)));
    // The result is false here too, so false means the association has no primary; it does not
    // tell whether its extensions were deleted.
    EXPECT_FALSE(owns.PostCombine(L"Owns"));
    EXPECT_EQ(capture.pane.Texts(),
              std::vector<std::wstring>{
                  L"    Association Owns is kept, its primary definition may lie in a library that did not load\n"});
    EXPECT_EQ(s.Root().Associations.size(), 1u);
    EXPECT_FALSE(s.Root().IsModified());
}

TEST_F(Associations, ARoleClassChangeMovesTheAttributeOfTheOtherRole)
{
    CCSAssociation& owns = Owns(s.Root());
    // Clears the flag left by the setup, so that the check further down can be answered by
    // SetRoleClassName alone.
    s.Root().SetModified(false);
    // Changing the class of role 0 moves the attribute of role 1: Item/1 leaves A and appears on
    // B, while Owner/0 stays on C because role 1 still names C.
    EXPECT_EQ(owns.SetRoleClassName(0, L"B"), EditResult::Written);
    EXPECT_TRUE(RoleAttributes(*a).empty());
    EXPECT_EQ(RoleAttributes(*b), std::vector<std::wstring>{L"Item/1"});
    EXPECT_EQ(RoleAttributes(*c), std::vector<std::wstring>{L"Owner/0"});
    // Lookup by name has to follow the move as well, on the class that gained the attribute and on
    // the one that lost it.
    EXPECT_EQ(b->FindAttribute(L"Item", true), b->GetRoleAttributes().front().get());
    EXPECT_EQ(a->FindAttribute(L"Item", true), nullptr);
    EXPECT_EQ(Primary(owns).Roles[0].ClassName.view(), L"B");
    EXPECT_TRUE(s.Root().IsModified());

    s.Root().SetModified(false);
    // A name differing in case counts as no change, while an unknown class or an index beyond 1 is
    // refused. None of the three may alter the stored name or the modified flag.
    EXPECT_EQ(owns.SetRoleClassName(0, L"b"), EditResult::Unchanged);
    EXPECT_EQ(owns.SetRoleClassName(0, L"Nowhere"), EditResult::Refused);
    EXPECT_EQ(owns.SetRoleClassName(2, L"A"), EditResult::Refused);
    EXPECT_EQ(Primary(owns).Roles[0].ClassName.view(), L"B");
    EXPECT_FALSE(s.Root().IsModified());
    EXPECT_TRUE(capture.pane.lines.empty());
}

TEST_F(Associations, RoleTextsAreComparedWithoutRegardToCaseAndStoredUntrimmed)
{
    CCSAssociation& owns = Owns(s.Root());
    s.Root().SetModified(false);
    // Pairs each setter with the field it must write, so a setter wired to the wrong field fails
    // under its own label.
    const struct {
        const char* label;
        EditResult (CCSAssociation::*setter)(std::int32_t, const wchar_t*);
        OwnedString COMRole::*field;
    } setters[] = {
        {"name", &CCSAssociation::SetRoleName, &COMRole::Name},
        {"display name", &CCSAssociation::SetRoleDisplayName, &COMRole::DisplayName},
        {"category", &CCSAssociation::SetRoleCategoryName, &COMRole::CategoryName},
        {"description", &CCSAssociation::SetRoleDescription, &COMRole::Description},
        {"multiplicity", &CCSAssociation::SetRoleMultiplicity, &COMRole::Multiplicity},
    };
    COMRole& role = Primary(owns).Roles[1];
    for (const auto& setter : setters) {
        // The space and the tab must come back exactly as given. The comparison ignores letter
        // case but not whitespace, so the second call repeats both and changes the letters alone.
        EXPECT_EQ((owns.*setter.setter)(1, L" Text\t"), EditResult::Written) << setter.label;
        EXPECT_EQ((role.*setter.field).view(), L" Text\t") << setter.label;
        // Reset in each round, otherwise the first write would hide a flag wrongly set by the
        // unchanged or refused call.
        s.Root().SetModified(false);
        EXPECT_EQ((owns.*setter.setter)(1, L" TEXT\t"), EditResult::Unchanged) << setter.label;
        EXPECT_EQ((owns.*setter.setter)(3, L"Other"), EditResult::Refused) << setter.label;
        EXPECT_FALSE(s.Root().IsModified()) << setter.label;
    }
    // A null pointer is an accepted value that makes the field null, which differs from being
    // refused.
    EXPECT_EQ(owns.SetRoleDisplayName(1, nullptr), EditResult::Written);
    EXPECT_TRUE(role.DisplayName.IsNull());
    // Role 0 was never addressed, so its category must still be null after the writes to role 1.
    EXPECT_TRUE(Primary(owns).Roles[0].CategoryName.IsNull());
}

TEST_F(Associations, RoleSettersWriteACompiledPrimaryInMemory)
{
    CCSAssociation& owns = Owns(*s.base);
    // Unlike CorrectClassName, the setter does not refuse a compiled definition: it writes and
    // marks the library modified. A caller that must respect the lock has to ask
    // AreAllDefinitionsWritable itself.
    EXPECT_EQ(owns.SetRoleMultiplicity(0, L"N"), EditResult::Written);
    EXPECT_EQ(Primary(owns).Roles[0].Multiplicity.view(), L"N");
    EXPECT_TRUE(s.base->IsModified());
    EXPECT_FALSE(owns.AreAllDefinitionsWritable());
}

TEST_F(Associations, RoleCustomPropertiesAreReplacedWhenTheyDiffer)
{
    CCSAssociation& owns = Owns(s.Root());
    // The association's own properties differ from the role's on purpose. Comparing against this
    // set by mistake would turn the first result below into Written and the second into Unchanged.
    Primary(owns).CustomProperties = vxtest::Pairs({{L"A", L"1"}});
    Primary(owns).Roles[0].CustomProperties = vxtest::Pairs({{L"A", L"1"}, {L"B", L"2"}});
    s.Root().SetModified(false);
    // Property names match without regard to case, so a and b equal the stored A and B.
    EXPECT_EQ(owns.SetRoleCustomProperties(0, vxtest::Pairs({{L"a", L"1"}, {L"b", L"2"}})), EditResult::Unchanged);
    EXPECT_FALSE(s.Root().IsModified());
    EXPECT_EQ(owns.SetRoleCustomProperties(0, vxtest::Pairs({{L"A", L"1"}})), EditResult::Written);
    // The new set replaces the old one as a whole: B was not passed, so it is gone.
    EXPECT_EQ(vxtest::AsMap(Primary(owns).Roles[0].CustomProperties),
              (std::map<std::wstring, std::wstring>{{L"A", L"1"}}));
    EXPECT_TRUE(s.Root().IsModified());
}

TEST_F(Associations, DisciplinesComeFromTheLastDefinitionThatHasThem)
{
    // The primary lies in piping and the extension in the root library, with the extension
    // attached second and therefore last in the search.
    COMAssociation& primary = s.AssociationDefinition(*s.piping, L"Owns", 5, L"A", L"C");
    primary.DisciplineNames.Add(L"Process");
    COMAssociation& extension = vxtest::Named(s.Root().AddAssociation(), L"Owns", {}, vxtest::TestGuid(5));
    CCSAssociation& owns = s.AddAssociation(primary);
    owns.AddDefinition(extension);
    OwnedStringArray disciplines;
    // The extension has no disciplines yet, so the read falls back to the primary's list.
    owns.GetDisciplines(disciplines);
    EXPECT_EQ(Texts(disciplines), std::vector<std::wstring>{L"Process"});
    extension.DisciplineNames.Add(L"Electrical");
    // The same array is passed again and ends up holding one name, so the call replaces its
    // contents and does not append.
    owns.GetDisciplines(disciplines);
    EXPECT_EQ(Texts(disciplines), std::vector<std::wstring>{L"Electrical"});

    // The edit is compared with the effective list, Electrical, without regard to case.
    EXPECT_EQ(owns.SetDisciplines(NameList({L"ELECTRICAL"})), EditResult::Unchanged);
    EXPECT_FALSE(s.piping->IsModified());
    EXPECT_EQ(owns.SetDisciplines(NameList({L"Electrical", L"Process"})), EditResult::Written);
    // Piping holds the editable definition, but the root's list wins: it takes the edit.
    EXPECT_EQ(primary.DisciplineNames.size(), 1u);
    EXPECT_EQ(extension.DisciplineNames.size(), 2u);
    EXPECT_FALSE(s.piping->IsModified());
    EXPECT_TRUE(s.Root().IsModified());
    owns.GetDisciplines(disciplines);
    EXPECT_EQ(Texts(disciplines), (std::vector<std::wstring>{L"Electrical", L"Process"}));
    // An empty list clears the root's, and Piping's shows again.
    EXPECT_EQ(owns.SetDisciplines(NameList({})), EditResult::Written);
    owns.GetDisciplines(disciplines);
    EXPECT_EQ(Texts(disciplines), std::vector<std::wstring>{L"Process"});
    EXPECT_FALSE(s.piping->IsModified());
}

TEST_F(Associations, ARenameReKeysTheIndexAndRefusesAnotherAssociationsName)
{
    CCSAssociation& owns = Owns(s.Root());
    CCSAssociation& uses = s.AddAssociation(s.AssociationDefinition(*s.piping, L"Uses", 6, L"B", L"C"));
    // The reference is kept across the renames below, so each lookup sees the current state of the
    // index.
    const NameIndex<CCSAssociation>& index = s.store.Index<CCSAssociation>();

    // Changing just the case is a real rename: the association must not collide with itself, and
    // the new spelling reaches both the item and its primary definition.
    EXPECT_EQ(owns.SetName(L"OWNS"), S_OK);
    EXPECT_EQ(index.size(), 2u);
    EXPECT_EQ(index.FindItem(L"owns"), &owns);
    EXPECT_EQ(Text(owns.GetName()), L"OWNS");
    EXPECT_EQ(Primary(owns).Name.view(), L"OWNS");
    EXPECT_TRUE(s.Root().IsModified());

    // The clash with Uses is found without regard to case, and the message quotes the name as the
    // caller typed it. Both entries and the old spelling must survive the failure.
    EXPECT_EQ(owns.SetName(L"uses"), E_FAIL);
    EXPECT_EQ(ThreadErrorDescription(), L"An Associaiton with the name uses already exists");
    EXPECT_EQ(index.size(), 2u);
    EXPECT_EQ(index.FindItem(L"Uses"), &uses);
    EXPECT_EQ(index.FindItem(L"Owns"), &owns);
    EXPECT_EQ(Text(owns.GetName()), L"OWNS");

    // An empty name is rejected as a bad argument, with a different code from a name that is
    // already taken.
    EXPECT_EQ(owns.SetName(L""), E_INVALIDARG);
    EXPECT_EQ(owns.SetName(L"Holds"), S_OK);
    EXPECT_EQ(index.FindItem(L"Owns"), nullptr);
    EXPECT_EQ(index.FindItem(L"Holds"), &owns);
    // The entry still holds the same item object, so references such as owns stay valid after a
    // rename.
    EXPECT_EQ(index[0].item.get(), &owns);
    // The role attributes keep their role names.
    EXPECT_EQ(RoleAttributes(*c), std::vector<std::wstring>{L"Owner/0"});
}

TEST_F(Associations, ARenameIsSkippedWhenADefinitionIsLocked)
{
    CCSAssociation& owns = Owns(*s.base);
    // S_FALSE is a success code, so a caller testing for failure alone would miss that the rename
    // was skipped; compare with S_OK.
    EXPECT_EQ(owns.SetName(L"Holds"), S_FALSE);
    EXPECT_EQ(Text(owns.GetName()), L"Owns");
    EXPECT_EQ(s.store.Index<CCSAssociation>().FindItem(L"Owns"), &owns);
    EXPECT_FALSE(s.base->IsModified());
}

TEST_F(Associations, DeletingAnExtensionKeepsTheAssociation)
{
    CCSAssociation& owns = Owns(*s.piping);
    owns.AddDefinition(vxtest::Named(s.Root().AddAssociation(), L"Owns", {}, vxtest::TestGuid(5)));
    // The base library holds no definition of this association, so nothing is removed. The next
    // call removes the root's extension and also returns false, because the primary in piping
    // keeps the association in the store.
    EXPECT_FALSE(owns.Delete(s.base));
    EXPECT_FALSE(owns.Delete(&s.Root()));
    EXPECT_EQ(owns.GetDefinitions().size(), 1u);
    EXPECT_TRUE(s.Root().Associations.empty());
    EXPECT_TRUE(s.Root().IsModified());
    EXPECT_FALSE(s.piping->IsModified());
    EXPECT_EQ(s.store.Index<CCSAssociation>().FindItem(L"Owns"), &owns);
    EXPECT_EQ(RoleAttributes(*c), std::vector<std::wstring>{L"Owner/0"});
}

TEST_F(Associations, DeletingTheAssociationTakesItsRolesAndDefinitions)
{
    CCSAssociation& owns = Owns(*s.piping);
    owns.AddDefinition(vxtest::Named(s.Root().AddAssociation(), L"Owns", {}, vxtest::TestGuid(5)));
    // Read before the deletion, as the check below compares the two counts.
    const std::size_t retiredBefore = s.store.GetRetiredItemCount();
    // A null library means all definitions go, the primary included, and true reports that the
    // association itself has left the store.
    EXPECT_TRUE(owns.Delete(nullptr));
    EXPECT_TRUE(RoleAttributes(*a).empty());
    EXPECT_TRUE(RoleAttributes(*c).empty());
    EXPECT_EQ(s.store.Index<CCSAssociation>().FindItem(L"Owns"), nullptr);
    EXPECT_TRUE(s.piping->Associations.empty());
    EXPECT_TRUE(s.Root().Associations.empty());
    EXPECT_TRUE(s.piping->IsModified());
    EXPECT_TRUE(s.Root().IsModified());
    // The item stays alive, retired, for wrappers and views that still hold it.
    EXPECT_GT(s.store.GetRetiredItemCount(), retiredBefore);
    EXPECT_TRUE(owns.GetDefinitions().empty());
}

TEST_F(Associations, MovingADefinitionKeepsItsPlace)
{
    CCSAssociation& owns = Owns(s.Root());
    // Keeps the address to show that the same definition object changes libraries, so pointers to
    // it held by the association remain valid.
    COMAssociation* definition = &Primary(owns);
    owns.MoveToLibrary(&s.Root(), s.piping);
    EXPECT_TRUE(s.Root().Associations.empty());
    // Asserted, not expected, because front() on an empty list would be undefined.
    ASSERT_EQ(s.piping->Associations.size(), 1u);
    EXPECT_EQ(s.piping->Associations.front().get(), definition);
    EXPECT_EQ(definition->Library, s.piping);
    EXPECT_EQ(owns.GetDefinitions().front(), definition);
    EXPECT_TRUE(s.Root().IsModified());
    EXPECT_TRUE(s.piping->IsModified());
    // The root no longer holds the definition, so repeating the move must neither add a second
    // entry nor disturb the first.
    owns.MoveToLibrary(&s.Root(), s.piping);
    EXPECT_EQ(s.piping->Associations.size(), 1u);
}

TEST(RoleGuids, NewRoleGuidsAreFresh)
{
    vx::com::Guid first;
    vx::com::Guid second;
    // Runs without the Associations fixture, so the sequential GUID source installed there is not
    // in place for these two calls.
    NewRoleGUID(first);
    NewRoleGUID(second);
    EXPECT_FALSE(first.IsNull());
    EXPECT_FALSE(first == second);
}

} // namespace
