/*
 * Renames the class Motor of the driven plant store through CCSClass::SetName and checks how far
 * the new name travels. Each test starts from a freshly set up fixture, does one rename, and then
 * compares the result code, the lookups in the store, the log and the bytes the libraries would be
 * saved as. Successful renames must correct the references in writable libraries and leave the
 * compiled one alone. The parameterised tests at the end ask for a name that another class holds
 * and expect no trace of the attempt.
 */
#include "classstore/allitemkinds.h"
#include "classstore/drivenplantfixture.h"
#include "platform/utf8.h"
#include "support/classreferenceoracle.h"
#include "support/texthelpers.h"
#include "support/threaderror.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace {

using vxtest::ReadBytes;
using vxtest::Text;
using vxtest::ThreadErrorDescription;

class ClassRename : public vxtest::DrivenPlantTest {
protected:
    // Looks the class up by its old name on each call, so it serves only while the class is still
    // called Motor. A test that needs the same object after the rename keeps the reference, as the
    // change of case does.
    CCSClass& Motor()
    {
        CCSClass* motor = store.FindClass(L"Motor");
        EXPECT_NE(motor, nullptr);
        return *motor;
    }

    // The cascade writes to Piping.vxci. Drives.vxcs is the compiled store that the log calls
    // Drive Train, and it keeps the old name.
    COMVXClassLibrary& Piping() { return *Library(L"Piping.vxci"); }
    COMVXClassLibrary& Drives() { return *Library(L"Drives.vxcs"); }
};

// The saved root and Piping.vxci hold the new name wherever a writable
// definition named Motor: the class itself and its self-reference, Pipe's
// superclass, Pump's attribute, the association role and the composite view.
TEST_F(ClassRename, ARenameCascadesThroughTheStoreAndSkipsCompiledStores)
{
    EXPECT_EQ(Motor().SetName(L"Drive"), EditResult::Written);

    // The whole list is compared, so the order and number of messages count too. The first line
    // already says Drive::Standby, because the class bears its new name when its own attribute is
    // corrected. Tandem gives two lines, one for each role, as both name Motor. The composite view
    // is corrected without a message.
    EXPECT_EQ(log.Lines(), (std::vector<std::wstring>{
                               L"[2] Correcting Class Name of attribute Drive::Standby",
                               L"[3] WARNING: Unable to correct the inheritance list for class Gearbox, it is part of "
                               L"the Class Store Drive Train",
                               L"[3] WARNING: Unable to correct Class Name of attribute Gearbox::Prime Mover - it is "
                               L"part of the Class Store Drive Train",
                               L"[2] Correcting the inheritance list for class Pipe",
                               L"[2] Correcting Class Name of attribute Pump::Motor",
                               L"[2] Correcting Class Name of association PumpDrivenBy role Driver",
                               L"[3] Unable to correct Class Name of assocation Tandem role Lead - it is part of class "
                               L"store Drive Train",
                               L"[3] Unable to correct Class Name of assocation Tandem role Follower - it is part of "
                               L"the class store Drive Train",
                           }));
    // Comparing whole files also catches a change to something the rename should not touch.
    EXPECT_EQ(SavedBytes(Root()), ReadBytes(FixtureFile("edits/rename/Plant.vxcl")));
    EXPECT_EQ(SavedBytes(Piping()), ReadBytes(FixtureFile("edits/rename/Piping.vxci")));
    EXPECT_FALSE(Drives().IsModified());
    // Lookup ignores case, so both spellings must give the same object, and the old name must be
    // gone from the index.
    EXPECT_EQ(store.FindClass(L"Drive"), store.FindClass(L"drive"));
    EXPECT_EQ(store.FindClass(L"Motor"), nullptr);
}

// The store as loaded from its files: the rename finds through the store's
// index of references exactly what a walk of every class would correct.
TEST_F(ClassRename, ALoadedStoreIsCorrectedAsAWalkOfEveryClassWould)
{
    // The oracle is built with the old name, so it has to exist before the rename that it checks
    // afterwards.
    const vxtest::ClassReferenceOracle oracle(store, L"Motor");
    // The count agrees with the three class corrections logged in the cascade test: Standby,
    // Pipe's inheritance list and Pump::Motor.
    EXPECT_EQ(oracle.Corrections(), 3u);
    EXPECT_EQ(Motor().SetName(L"Drive"), EditResult::Written);
    EXPECT_TRUE(oracle.Check(L"Drive"));
}

// The self-reference follows too: a class whose attribute names the class
// itself (a standby unit of the same kind) would otherwise point at a class
// that no longer exists.
TEST_F(ClassRename, TheRenamedClassKeepsReferringToItself)
{
    EXPECT_EQ(Motor().SetName(L"Drive"), EditResult::Written);
    CCSClass* drive = store.FindClass(L"Drive");
    ASSERT_NE(drive, nullptr);
    // True limits the search to the class itself, so an inherited attribute of the same name could
    // not satisfy the test.
    const CCSClassAttribute* standby = drive->FindAttribute(L"Standby", true);
    ASSERT_NE(standby, nullptr);
    EXPECT_EQ(Text(standby->GetPrimaryDefinition()->ClassName), L"Drive");
}

TEST_F(ClassRename, AChangeOfCaseAloneIsARename)
{
    CCSClass& motor = Motor();
    // Old and new name are equal to an index that ignores case, so the class must neither be
    // refused as its own duplicate nor be entered twice or lost. The unchanged size shows this.
    const std::size_t classes = store.Index<CCSClass>().size();

    EXPECT_EQ(motor.SetName(L"motor"), EditResult::Written);

    EXPECT_EQ(store.Index<CCSClass>().size(), classes);
    EXPECT_EQ(store.FindClass(L"MOTOR"), &motor);
    EXPECT_EQ(Text(motor.GetName()), L"motor");
    for (const COMClass* definition : motor.GetDefinitions()) EXPECT_EQ(Text(definition->Name), L"motor");
    EXPECT_TRUE(log.Contains(L"[2] Correcting Class Name of attribute Pump::Motor"));
    EXPECT_TRUE(log.Contains(L"[2] Correcting Class Name of association PumpDrivenBy role Driver"));
    EXPECT_TRUE(log.Contains(L"[2] Correcting the inheritance list for class Pipe"));
    const std::string piping = SavedBytes(Piping());
    EXPECT_NE(piping.find("<Class Name=\"motor\""), std::string::npos) << piping;
    const std::string root = SavedBytes(Root());
    const std::size_t view = root.find("<CompositeView Name=\"MotorComposite\"");
    ASSERT_NE(view, std::string::npos) << root;
    // Only this view's element is searched, since the new name also occurs elsewhere in the root
    // and would hide a view left uncorrected.
    const std::string element = root.substr(view, root.find("</CompositeView>", view) - view);
    EXPECT_NE(element.find("<ClassName>motor</ClassName>"), std::string::npos) << element;
}

// The name asked for, and the class that already has it in its own spelling.
struct TakenName {
    const wchar_t* name;
    const wchar_t* holder;
};

void PrintTo(const TakenName& test, std::ostream* out) { *out << vx::WideToUtf8(test.name); }

class TakenNameRename : public ClassRename, public ::testing::WithParamInterface<TakenName> {};

TEST_P(TakenNameRename, ARenameToAnotherClassesNameIsRefusedAndChangesNothing)
{
    CCSClass& motor = Motor();
    CCSClass* holder = store.FindClass(GetParam().holder);
    ASSERT_NE(holder, nullptr);
    const std::size_t classes = store.Index<CCSClass>().size();

    EXPECT_EQ(motor.SetName(GetParam().name), EditResult::Refused);

    // The message repeats the name as it was asked for, so the case PIPE expects PIPE and not the
    // holder's Pipe.
    EXPECT_EQ(ThreadErrorDescription(), L"A class with the name " + Text(GetParam().name) + L" already exists");
    EXPECT_EQ(store.FindClass(L"Motor"), &motor);
    EXPECT_EQ(store.FindClass(GetParam().holder), holder);
    EXPECT_EQ(store.Index<CCSClass>().size(), classes);
    EXPECT_EQ(Text(motor.GetName()), L"Motor");
    // No library is marked and nothing is logged, so a refused rename must not have begun the
    // cascade.
    for (const COMVXClassLibrary* library : {&Root(), &Piping(), &Drives()}) EXPECT_FALSE(library->IsModified());
    EXPECT_TRUE(log.Lines().empty());
}

// Gearbox belongs to the compiled store, so a name held there is taken just as one in a writable
// library is.
INSTANTIATE_TEST_SUITE_P(SameOrOtherCase, TakenNameRename,
                         ::testing::Values(TakenName{L"Pipe", L"Pipe"}, TakenName{L"PIPE", L"Pipe"},
                                           TakenName{L"gearbox", L"Gearbox"}));

} // namespace
