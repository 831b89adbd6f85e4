/*
 * Tests edits to enumerations, mostly to one whose options are spread over two libraries: adding,
 * inserting, moving, deleting, renaming, relocating and copying. The first test builds its stores
 * in code; the rest load Enums.vxcl in SetUp and start from the same item and its definitions.
 * Results are read at three levels: the options stored in one definition, the combined list of the
 * item, and the saved text of a library, which shows where an edit landed. Checks that a library
 * is still unmodified come before the first edit that succeeds, because afterwards the flag could
 * no longer show an earlier slip.
 */
#include "viewsunits/units_fixture.h"

#include "classstore/cstestsupport.h"
#include "globalinclude/vxbxrmodule.h"
#include "objectmodel/omenumeration.h"
#include "support/threaderror.h"
#include "viewsunits/csenumeration.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using vx::com::ComPtr;
using vxtest::FakeWrapper;
using vxtest::Holds;
using vxtest::Named;
using vxtest::OptionNames;
using vxtest::TestGuid;
using Names = std::vector<std::wstring>;

// Reads the options that one definition stores, in stored order. OptionNames on the item gives the
// combined list instead, so the two can differ for the same enumeration.
Names OptionsOf(const COMEnumeration& definition)
{
    Names names;
    for (const auto& option : definition.Options) names.emplace_back(option->Name.view());
    return names;
}

struct NextValueCase {
    std::initializer_list<std::int32_t> values;
    std::int32_t next;
};

// One above the largest value of any definition, never below 0.
TEST(EnumerationAddOption, ValuesTheNewOptionOneAboveTheLargest)
{
    // {7, 2} gives 8 because the largest value counts and not the last, which would give 3. {-3,
    // -1} gives -1 + 1 = 0, and an enumeration without options also starts at 0.
    for (const NextValueCase& each : {NextValueCase{{0, 1, 2}, 3}, NextValueCase{{}, 0}, NextValueCase{{-3, -1}, 0},
                                      NextValueCase{{7, 2}, 8}}) {
        // A new store per case keeps the options of one case from raising the largest value of the
        // next.
        CVXClassStore store;
        CCSEnumeration& colour = store.FindOrCreateItem<CCSEnumeration>(L"Colour");
        COMEnumeration& definition = Named(store.GetRootLibrary()->AddEnumeration(), L"Colour", TestGuid(1));
        for (std::int32_t value : each.values) definition.AddOption().IntegerValue = value;
        colour.AddDefinition(definition);
        const COMOption* added = colour.AddOption(L"New");
        ASSERT_NE(added, nullptr);
        EXPECT_EQ(added->IntegerValue, each.next);
        EXPECT_EQ(added->Status, OptionStatusEnabled);
        // The returned pointer has to be the definition's own last option and not a copy, so the
        // value and status checked above are those the library holds.
        EXPECT_EQ(definition.Options.back().get(), added);
        EXPECT_TRUE(store.GetRootLibrary()->IsModified());
    }
}

// "Moves": the include holds I1 and I2, the root's extension R1 and R2, so the
// list order is R1, R2, I1, I2, and edits go to the include's definition.
class EnumerationEdit : public vxtest::UnitsFixtureTest {
protected:
    // A failed ASSERT in SetUp makes gtest skip the test body, so the tests can use the three
    // pointers without checking them.
    void SetUp() override
    {
        Load("Enums.vxcl");
        moves = store.FindItem<CCSEnumeration>(L"Moves");
        ASSERT_NE(moves, nullptr);
        include = moves->GetDefinitions().front();
        extension = moves->GetDefinitions().back();
    }

    // The index is applied to the definition as it stands at the call, without a range check, so
    // after an insert or a move the same index can mean another option.
    COMOption* Option(const COMEnumeration& definition, std::size_t index) const
    {
        return definition.Options[index].get();
    }

    // Borrowed from the loaded store, which the fixture keeps; a test that deletes the item must
    // not use them afterwards.
    CCSEnumeration* moves = nullptr;
    COMEnumeration* include = nullptr;
    COMEnumeration* extension = nullptr;
};

// In the list R1, R2, I1, I2 the option before I1 is R2, so an insert in front of I1 lands at the
// end of the extension. An insert after I1 stays in the include. Nothing stands before R1, so that
// insert falls back to the front of the include. Index 0 still finds I1 and R1 in these calls,
// since no earlier insert has put anything in front of them.
TEST_F(EnumerationEdit, AnInsertGoesIntoTheDefinitionOfTheOptionBeforeIt)
{
    EXPECT_NE(moves->InsertOption(Option(*include, 0), false, L"BeforeI1"), nullptr);
    EXPECT_NE(moves->InsertOption(Option(*include, 0), true, L"AfterBeforeI1"), nullptr);
    EXPECT_NE(moves->InsertOption(Option(*extension, 0), false, L"First"), nullptr);
    EXPECT_EQ(OptionsOf(*extension), (Names{L"R1", L"R2", L"BeforeI1"}));
    EXPECT_EQ(OptionsOf(*include), (Names{L"First", L"I1", L"AfterBeforeI1", L"I2"}));
    // An inserted option starts at value 0, unlike one from AddOption: BeforeI1 is saved with 0
    // although R2 beside it has 4.
    EXPECT_EQ(include->Options.front()->IntegerValue, 0);
    const std::string root = SavedBytes(Root());
    EXPECT_TRUE(Holds(root, "<Option Name=\"R2\" IntegerValue=\"4\" Status=\"Enabled\"></Option>\r\n    <Option "
                            "Name=\"BeforeI1\" IntegerValue=\"0\" Status=\"Enabled\"></Option>"));
    EXPECT_TRUE(Holds(SavedBytes(Library(L"EnumInc.vxci")), "<Option Name=\"First\" IntegerValue=\"0\""));
}

// An insert after something needs an option to stand behind, and a given option must belong to
// this enumeration; the one used here comes from Dup. A null option is accepted for an insert in
// front. A refusal returns null and leaves the list and the root's modified flag alone.
TEST_F(EnumerationEdit, AnInsertIsRefusedAfterNothingOrBesideAForeignOption)
{
    CCSEnumeration* dup = store.FindItem<CCSEnumeration>(L"Dup");
    const COMOption* foreign = dup->GetDefinitions().front()->Options.front().get();
    EXPECT_FALSE(moves->CanInsertOption(nullptr, true));
    EXPECT_EQ(moves->InsertOption(nullptr, true, L"X"), nullptr);
    EXPECT_FALSE(moves->CanInsertOption(foreign, false));
    EXPECT_EQ(moves->InsertOption(foreign, true, L"X"), nullptr);
    EXPECT_TRUE(moves->CanInsertOption(nullptr, false));
    EXPECT_EQ(OptionNames(*moves), (Names{L"R1", L"R2", L"I1", L"I2"}));
    EXPECT_FALSE(Root().IsModified());
}

// I1 is third in the list but first in its own definition, so it cannot move up past R2, and R2
// cannot move down past I1. Two permitted swaps, one per definition, turn R1, R2, I1, I2 into R2,
// R1, I2, I1.
TEST_F(EnumerationEdit, AnOptionMovesOnlyWithinItsDefinition)
{
    EXPECT_FALSE(moves->CanMoveOptionUp(Option(*include, 0)));
    EXPECT_FALSE(moves->MoveOptionUp(Option(*include, 0)));
    EXPECT_FALSE(moves->MoveOptionDown(Option(*extension, 1)));
    EXPECT_FALSE(moves->MoveOptionDown(Option(*include, 1)));
    EXPECT_FALSE(moves->MoveOptionUp(nullptr));
    EXPECT_FALSE(Root().IsModified());
    EXPECT_TRUE(moves->MoveOptionUp(Option(*extension, 1)));
    EXPECT_TRUE(moves->CanMoveOptionDown(Option(*include, 0)));
    EXPECT_TRUE(moves->MoveOptionDown(Option(*include, 0)));
    EXPECT_EQ(OptionNames(*moves), (Names{L"R2", L"R1", L"I2", L"I1"}));
    EXPECT_TRUE(Holds(SavedBytes(Root()), "<Option Name=\"R2\" IntegerValue=\"4\" Status=\"Enabled\"></Option>\r\n"
                                          "    <Option Name=\"R1\""));
}

// What counts is the library the edit would write to. Inserting in front of I1 is still permitted,
// because that option would go into the root's extension behind R2, while inserting after I1 would
// write to the read-only include.
TEST_F(EnumerationEdit, NothingMovesOrIsInsertedInAReadOnlyLibrary)
{
    MakeReadOnly("EnumInc.vxci");
    EXPECT_FALSE(moves->CanMoveOptionDown(Option(*include, 0)));
    EXPECT_FALSE(moves->MoveOptionDown(Option(*include, 0)));
    EXPECT_FALSE(moves->CanInsertOption(Option(*include, 0), true));
    EXPECT_EQ(moves->InsertOption(Option(*include, 0), true, L"X"), nullptr);
    EXPECT_TRUE(moves->CanInsertOption(Option(*include, 0), false));
    EXPECT_EQ(OptionsOf(*include), (Names{L"I1", L"I2"}));
}

// Delete returns false while another definition keeps the item alive, and true once the item
// itself has gone; the wrapper is disconnected at that second point. The test holds its own
// reference to the wrapper, so it can still question it after the item has left the store.
TEST_F(EnumerationEdit, DeletingTheRootExtensionKeepsTheEnumeration)
{
    const ComPtr<FakeWrapper> wrapper = vx::com::MakeRef<FakeWrapper>();
    moves->SetWrapper(ComPtr<ivxCSItem>(wrapper.Get()));
    EXPECT_FALSE(moves->Delete(&Root()));
    EXPECT_EQ(store.FindItem<CCSEnumeration>(L"Moves"), moves);
    EXPECT_EQ(OptionNames(*moves), (Names{L"I1", L"I2"}));
    EXPECT_TRUE(wrapper->IsConnected());
    EXPECT_TRUE(moves->Delete(&Library(L"EnumInc.vxci")));
    EXPECT_FALSE(wrapper->IsConnected());
    EXPECT_EQ(store.FindItem<CCSEnumeration>(L"Moves"), nullptr);
    EXPECT_FALSE(Holds(SavedBytes(Root()), "Moves"));
    EXPECT_FALSE(Holds(SavedBytes(Library(L"EnumInc.vxci")), "Moves"));
}

// While the sink is in scope, the combine that follows the deletion throws. The extension has left
// the root by then and is not put back, so a later Combine, run once the sink is out of scope,
// brings the list to I1, I2.
TEST_F(EnumerationEdit, AFailedReCombineRestoresTheThresholdAndKeepsTheDeleteDone)
{
    CVXBXRModule& module = CVXBXRModule::Instance();
    module.SetLogThreshold(LogSeverity::Detail);
    {
        vxtest::FailingCombineSink failing;
        EXPECT_THROW((void)moves->Delete(&Root()), std::runtime_error);
    }
    EXPECT_EQ(module.GetLogThreshold(), LogSeverity::Detail);
    EXPECT_EQ(store.FindItem<CCSEnumeration>(L"Moves"), moves);
    EXPECT_FALSE(Holds(SavedBytes(Root()), "Moves"));
    store.Combine();
    EXPECT_EQ(OptionNames(*moves), (Names{L"I1", L"I2"}));
}

// The include's definition is the primary one, so deleting there also removes the extension from
// the root, in contrast to deleting the extension, which leaves the primary in place.
TEST_F(EnumerationEdit, DeletingThePrimaryTakesEveryDefinition)
{
    EXPECT_TRUE(moves->Delete(&Library(L"EnumInc.vxci")));
    EXPECT_FALSE(Holds(SavedBytes(Root()), "Moves"));
    EXPECT_FALSE(Holds(SavedBytes(Library(L"EnumInc.vxci")), "Moves"));
}

// The definition object itself changes library: the pointer stays valid, it remains the last
// definition, and it is saved with a ReferenceGUID, so it is still an extension and not merged
// into the include's own definition.
TEST_F(EnumerationEdit, MovingADefinitionTakesItsOptionsWithoutACombine)
{
    COMVXClassLibrary& inc = Library(L"EnumInc.vxci");
    moves->MoveToLibrary(Root(), inc);
    EXPECT_EQ(extension->Library, &inc);
    EXPECT_EQ(moves->GetDefinitions().back(), extension);
    EXPECT_TRUE(Root().IsModified());
    EXPECT_TRUE(inc.IsModified());
    const std::string saved = SavedBytes(inc);
    EXPECT_TRUE(Holds(saved, "<Enumeration Name=\"Moves\" ReferenceGUID="));
    EXPECT_TRUE(Holds(saved, "<Option Name=\"R2\""));
}

// Names are compared without regard to case, so dup collides with Dup, and shifts finds Shifts.
// Setting the present name again is Unchanged and modifies nothing. A written rename also reaches
// the definition saved in the include.
TEST_F(EnumerationEdit, ARenameOntoAnotherEnumerationIsRefused)
{
    EXPECT_EQ(moves->SetName(L"dup"), EditResult::Refused);
    EXPECT_EQ(vxtest::ThreadErrorDescription(), L"An enumeration with the name dup already exists");
    EXPECT_EQ(store.FindItem<CCSEnumeration>(L"Moves"), moves);
    EXPECT_NE(store.FindItem<CCSEnumeration>(L"Dup"), moves);
    EXPECT_EQ(moves->SetName(L"Moves"), EditResult::Unchanged);
    EXPECT_FALSE(Root().IsModified());
    EXPECT_EQ(moves->SetName(L"Shifts"), EditResult::Written);
    EXPECT_EQ(store.FindItem<CCSEnumeration>(L"shifts"), moves);
    EXPECT_TRUE(Holds(SavedBytes(Library(L"EnumInc.vxci")), "<Enumeration Name=\"Shifts\" PrimaryGUID="));
}

// The copy receives the combined result in one primary definition: X arrives already disabled,
// with its value 2, although in Kept a later library does the disabling.
TEST_F(EnumerationEdit, ACopyTakesTheTextsFlagsAndEffectiveOptions)
{
    CCSEnumeration* kept = store.FindItem<CCSEnumeration>(L"Kept");
    CCSEnumeration* copy = store.NewEnumeration(L"Copy", nullptr);
    ASSERT_NE(copy, nullptr);
    kept->CopyTo(*copy);
    const COMEnumeration& primary = *copy->GetPrimaryDefinition();
    EXPECT_EQ(OptionsOf(primary), (Names{L"A", L"X"}));
    EXPECT_EQ(primary.Options[1]->Status, OptionStatusDisabled);
    EXPECT_EQ(primary.Options[1]->IntegerValue, 2);
    CCSEnumeration* unique = store.FindItem<CCSEnumeration>(L"Unique");
    CCSEnumeration* second = store.NewEnumeration(L"Second", nullptr);
    unique->CopyTo(*second);
    EXPECT_TRUE(second->GetPrimaryDefinition()->StoreAsInteger);
    EXPECT_EQ(OptionNames(*second), (Names{L"P", L"Q", L"R"}));
}

} // namespace
