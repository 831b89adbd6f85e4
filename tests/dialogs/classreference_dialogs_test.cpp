/*
 * Runs a table of dialog edits that leave a known number of references to class Nozzle, then
 * renames Nozzle and checks what the rename corrected. Each entry drives a rules object against a
 * fresh fixture. The test body then builds the oracle, which has to come after the entry's writes
 * and before the rename, compares its count with the entry's number, and finally has it check the
 * store under the new name.
 */
#include "itemforms/formfixture.h"

#include "classstore/csclass.h"
#include "classstore/csclassattribute.h"
#include "dialogs/classattdlg/classattdlgrules.h"
#include "dialogs/classdlg/classdlgrules.h"
#include "support/classreferenceoracle.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <ostream>

namespace {

using vxtest::ClassReferenceOracle;

// What the class and class attribute dialogs write, followed by a rename of
// Nozzle (the type of Pump's attribute Nozzle in the forms' set), which must
// correct exactly what a walk of the whole store would have corrected.
struct DialogPath {
    const char* name;
    void (*take)(vxtest::FormFixture&);
    // References to Nozzle once take has run. The set opens with 1, so an edit that adds one
    // expects 2, and giving Pump's Nozzle another type expects 0.
    std::size_t corrections;
};

// GoogleTest finds this overload through the argument's namespace and prints the path's name in
// its messages instead of the bytes of the struct.
void PrintTo(const DialogPath& path, std::ostream* out) { *out << path.name; }

void DialogRefusalNotExpected() { ADD_FAILURE() << "a write was refused"; }

const DialogPath kDialogPaths[] = {
    {"as opened", [](vxtest::FormFixture&) {}, 1},
    {"attribute dialog: class chosen as the type",
     [](vxtest::FormFixture& fixture) {
         ClassAttDlgRules rules(*fixture.Attribute(L"Pump", L"Size"));
         ASSERT_EQ(rules.BeginSelect(AttributeTypeObject), ClassAttChooser::Class);
         // Typed in lower case on purpose: the reference must still count as one to Nozzle, giving
         // 1 + 1 = 2.
         rules.EndSelect(L"nozzle");
         EXPECT_EQ(rules.Commit(), EditResult::Written);
     },
     2},
    {"attribute dialog: another type chosen",
     [](vxtest::FormFixture& fixture) {
         ClassAttDlgRules rules(*fixture.Attribute(L"Pump", L"Nozzle"));
         EXPECT_EQ(rules.BeginSelect(AttributeTypeString), ClassAttChooser::None);
         EXPECT_EQ(rules.Commit(), EditResult::Written);
     },
     0},
    {"class dialog: superclasses entered",
     [](vxtest::FormFixture& fixture) {
         ClassDlgRules rules(fixture.Store(), fixture.Class(L"Motor"), nullptr, {});
         ClassDlgFields entered = rules.Opening();
         entered.superclasses = {L"NOZZLE"};
         EXPECT_EQ(rules.Commit(entered, DialogRefusalNotExpected), ClassDlgOutcome::Written);
     },
     2},
    {"class dialog: new class under a preset superclass",
     [](vxtest::FormFixture& fixture) {
         ClassDlgRules rules(fixture.Store(), nullptr, nullptr, L"Nozzle");
         ClassDlgFields entered = rules.Opening();
         entered.name = L"Spout";
         EXPECT_EQ(rules.Commit(entered, DialogRefusalNotExpected), ClassDlgOutcome::Written);
     },
     2},
};

class DialogReferencePaths : public ::testing::TestWithParam<DialogPath> {};

TEST_P(DialogReferencePaths, ARenameAfterwardsCorrectsEveryReferenceAndNoOther)
{
    vxtest::FormFixture fixture;
    ASSERT_TRUE(fixture.LoadedWhole());
    GetParam().take(fixture);
    const ClassReferenceOracle oracle(fixture.Store(), L"Nozzle");
    EXPECT_EQ(oracle.Corrections(), GetParam().corrections);

    EXPECT_EQ(fixture.Class(L"Nozzle")->SetName(L"Outlet"), EditResult::Written);

    EXPECT_TRUE(oracle.Check(L"Outlet"));
}

INSTANTIATE_TEST_SUITE_P(EveryPath, DialogReferencePaths, ::testing::ValuesIn(kDialogPaths));

} // namespace
