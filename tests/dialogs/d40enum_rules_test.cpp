/*
 * Checks the decisions behind the enumeration and binding dialogs without opening a window. The
 * rules objects are built on an item or on null, asked what may be edited and how the dialog
 * opens, and then given entered values through Commit. Libraries are locked before the rules
 * object that should see the lock is built.
 */
#include "classdlgtestsupport.h"

#include "dialogs/bindingdlg/bindingdlgrules.h"
#include "dialogs/enumerationdlg/enumerationdlgrules.h"
#include "objectmodel/omclassviewbinding.h"

#include <string>

namespace {

// OK follows the name only where the name may change.
TEST(EnumerationDlgRulesTest, OkFollowsTheNameOnlyWhenFullyWritable)
{
    vxtest::FormFixture fixture;
    classdlgtest::MakeReadOnly(fixture, "Forms.vxcl");
    EnumerationDlgRules fresh(fixture.Store(), nullptr, nullptr);
    EXPECT_FALSE(fresh.OkEnabled(L""));
    // Only an empty name turns OK off; a single blank is enough to turn it on.
    EXPECT_TRUE(fresh.OkEnabled(L" "));
    EnumerationDlgRules readOnly(fixture.Store(), fixture.Enumeration(L"Colour"), nullptr);
    // The name of a locked enumeration cannot be edited, so even an empty one does not hold OK
    // back.
    EXPECT_TRUE(readOnly.OkEnabled(L""));
    EXPECT_FALSE(readOnly.StructureEnabled());
    EXPECT_FALSE(readOnly.DescriptiveEnabled());
}

// Finish is extended in the root, but its opening values and library name come from the primary
// definition in the locked library.
TEST(EnumerationDlgRulesTest, OpensFromThePrimary)
{
    vxtest::FormFixture fixture;
    EnumerationDlgRules finish(fixture.Store(), fixture.Enumeration(L"Finish"), nullptr);
    EXPECT_EQ(finish.Opening().name, L"Finish");
    EXPECT_TRUE(finish.Opening().closed);
    EXPECT_FALSE(finish.Opening().storeAsInteger);
    EXPECT_EQ(finish.LibraryName(), L"Forms Locked");
    EXPECT_EQ(finish.Caption(), L"Enumeration Properties [Extend Only]");
}

// A read-only enumeration's OK writes nothing, whatever was entered.
TEST(EnumerationDlgRulesTest, ReadOnlyCommitWritesNothing)
{
    vxtest::FormFixture fixture;
    classdlgtest::MakeReadOnly(fixture, "Forms.vxcl");
    CCSEnumeration* colour = fixture.Enumeration(L"Colour");
    EnumerationDlgRules rules(fixture.Store(), colour, nullptr);
    EnumerationDlgFields entered = rules.Opening();
    entered.displayName = L"Hue";
    entered.storeAsInteger = true;
    int refusals = 0;
    // Written means here that nothing was refused, not that anything changed: the callback does
    // not run and the entered values are dropped.
    EXPECT_EQ(rules.Commit(entered, [&] { ++refusals; }), EnumerationDlgOutcome::Written);
    EXPECT_EQ(refusals, 0);
    EXPECT_EQ(colour->GetDisplayName(), nullptr);
    EXPECT_FALSE(colour->GetPrimaryDefinition()->StoreAsInteger);
    EXPECT_FALSE(fixture.Library("Forms.vxcl")->IsModified());
}

TEST(BindingDlgRulesTest, FlagsFollowTheLocks)
{
    vxtest::FormFixture fixture;
    BindingDlgRules writable(fixture.Binding(L"V Pump"));
    EXPECT_TRUE(writable.FlagsEnabled());
    EXPECT_EQ(writable.ClassViewName(), L"V");
    EXPECT_EQ(writable.Opening(), (BindingDlgFlags{.read = true, .write = true, .multiMap = false}));
    // Committing the same flags the rules opened with must leave the library unmodified.
    writable.Commit({.read = true, .write = true, .multiMap = false});
    EXPECT_FALSE(fixture.Library("Forms.vxcl")->IsModified());

    classdlgtest::MakeReadOnly(fixture, "Forms.vxcl");
    BindingDlgRules locked(fixture.Binding(L"V Pump"));
    EXPECT_FALSE(locked.FlagsEnabled());
    // All three flags differ from the stored ones, yet Commit itself leaves them out when the
    // library is locked.
    locked.Commit({.read = false, .write = false, .multiMap = true});
    EXPECT_TRUE(fixture.Binding(L"V Pump")->GetPrimaryDefinition()->Read);

    BindingDlgRules none(nullptr);
    EXPECT_FALSE(none.FlagsEnabled());
    EXPECT_FALSE(none.OkEnabled());
}

} // namespace
