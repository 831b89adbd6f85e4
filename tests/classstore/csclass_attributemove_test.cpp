/*
 * Exercises moving an attribute one place up or down among a class's own attributes. The table
 * compares the question with the move itself for allowed and refused cases, while the two later
 * tests check the exact order that a move leaves in the class, in each library's definition and in
 * the saved file. The files are prepared before Load, because the store takes its classes from
 * them.
 */
#include "classstore/attributeeditfixture.h"
#include "classstore/cstestsupport.h"
#include "support/threaderror.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace {

using vxtest::ThreadErrorDescription;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

// The root gives Pipe (whose primary lies in Piping.vxci) an attribute of
// its own, which the class shows before the attributes of Piping.vxci.
constexpr char kPipeLiningInRoot[] =
    "  <ClassAttributes ReferenceGUID=\"{C1A55000-0000-0000-0000-000000000003}\">\r\n"
    "    <ClassName>Pipe</ClassName>\r\n"
    "    <Attribute Name=\"Lining\" PrimaryGUID=\"{A77B0000-0000-0000-0000-000000000035}\" Type=\"String\" "
    "Multiplicity=\"1\" DefaultFixed=\"0\"/>\r\n"
    "  </ClassAttributes>\r\n"
    "  <Association Name=\"PumpDrivenBy\"";

// Selects the pair of calls a row uses, the question and the move for the same direction.
enum class Way { Up, Down };

struct MoveCase {
    const char* name;
    const wchar_t* className;
    const wchar_t* attribute;
    Way way;
    // When true, Piping.vxci is made read-only before loading, which turns the allowed swap of
    // Diameter and Material into a refused one.
    bool pipingReadOnly;
    // Expected both of the question and of the move.
    bool allowed;
};

void PrintTo(const MoveCase& row, std::ostream* out) { *out << row.name; }

class MoveTest : public vxtest::AttributeEditTest, public ::testing::WithParamInterface<MoveCase> {
protected:
    MoveTest()
    {
        // The text searched for is also the end of the replacement, so Pipe's new element lands in
        // front of the association and the association's start tag stays whole.
        ChangeFile("Project/Plant.vxcl", "  <Association Name=\"PumpDrivenBy\"", kPipeLiningInRoot);
        if (GetParam().pipingReadOnly) MakeReadOnly("Project/Piping.vxci");
        Load();
    }

    // The file bytes of every library that has a file, so that a refused move
    // is seen to leave them alone.
    std::vector<std::string> Files() const
    {
        // The order is fixed, root first, so two results can be compared directly.
        return {FileBytes(*store.GetRootLibrary()), FileBytes(*store.FindIncludedLibrary(L"Piping.vxci"))};
    }
};

// A move swaps two own attributes defined in one library that may be edited;
// what the test refuses, the move refuses, changing nothing.
TEST_P(MoveTest, TheTestAndTheMoveAgree)
{
    const MoveCase& row = GetParam();
    CCSClass& owner = Class(row.className);
    CCSClassAttribute* attribute = Attribute(owner, row.attribute);
    ASSERT_NE(attribute, nullptr);
    const std::vector<std::wstring> before = OwnNames(owner);
    // Read after Load, so the fixture's own changes to the files are already included and only the
    // move could make a difference.
    const std::vector<std::string> files = Files();

    const bool up = row.way == Way::Up;
    // Asked before the move, because a successful move changes the answer. Once Diameter has moved
    // down it is Pipe's last attribute and could not move down again.
    EXPECT_EQ(up ? owner.CanMoveAttributeUp(attribute) : owner.CanMoveAttributeDown(attribute), row.allowed);
    EXPECT_EQ(up ? owner.MoveAttributeUp(attribute) : owner.MoveAttributeDown(attribute), row.allowed);

    if (row.allowed) {
        // Only shows that something moved. The exact order is checked by the AttributeMove tests.
        EXPECT_NE(OwnNames(owner), before);
        return;
    }
    EXPECT_EQ(OwnNames(owner), before);
    EXPECT_EQ(ModifiedFlags(), NothingModified());
    EXPECT_EQ(Files(), files);
    EXPECT_THAT(ThreadErrorDescription(), HasSubstr(L"Cannot move the attribute"));
}

// Pump's own attributes are Tag, Rated Flow and Motor, so Tag cannot go up nor Motor down. Pipe
// shows Lining from the root, then Diameter and Material from Piping.vxci. Lining down and
// Diameter up are the same swap seen from both sides, and both are refused because the two
// definitions lie in different libraries, whose order no single file holds.
INSTANTIATE_TEST_SUITE_P(
    ClassAttributeEdits, MoveTest,
    ::testing::Values(MoveCase{"FirstUp", L"Pump", L"Tag", Way::Up, false, false},
                      MoveCase{"FirstDown", L"Pump", L"Tag", Way::Down, false, true},
                      MoveCase{"LastUp", L"Pump", L"Motor", Way::Up, false, true},
                      MoveCase{"LastDown", L"Pump", L"Motor", Way::Down, false, false},
                      MoveCase{"Role", L"Pump", L"Driver", Way::Up, false, false},
                      MoveCase{"Inherited", L"Pump", L"Weight", Way::Down, false, false},
                      MoveCase{"OntoAnotherLibrarysAttribute", L"Pipe", L"Lining", Way::Down, false, false},
                      MoveCase{"OntoTheRootsAttribute", L"Pipe", L"Diameter", Way::Up, false, false},
                      MoveCase{"WithinOneLibrary", L"Pipe", L"Diameter", Way::Down, false, true},
                      MoveCase{"WithinAReadOnlyLibrary", L"Pipe", L"Diameter", Way::Down, true, false},
                      MoveCase{"WithinACompiledLibrary", L"Equipment", L"Weight", Way::Down, false, false}),
    [](const ::testing::TestParamInfo<MoveCase>& info) { return std::string(info.param.name); });

using AttributeMove = vxtest::AttributeEditTest;

// Pipe's definitions in Piping.vxci and in the root list Diameter before
// Material; the root's also holds two attribute definitions that stand for no
// attribute of the class (kept, as orphans are while an include is missing),
// one first and one between the others.
TEST_F(AttributeMove, EveryWritableDefinitionFollowsTheNewOrderAndKeepsItsOtherDefinitions)
{
    // Gives the root its own definitions of Diameter and Material, so that one move has two lists
    // to reorder.
    ExtendPipeAttributesInRoot();
    Load();
    CCSClass& pipe = Class(L"Pipe");
    COMVXClassLibrary& piping = *Library(L"Piping.vxci");
    COMClass& rootPipe = *FirstDefinitionIn(pipe.GetDefinitions(), &Root());
    // Both orphans refer to the same test GUID, which belongs to no attribute of Pipe. They are
    // put in after Load, so no item of the class is made for them.
    auto orphan = [&rootPipe](const wchar_t* name) {
        auto definition = std::make_unique<COMAttribute>(&rootPipe);
        definition->Name.Assign(name);
        definition->ReferenceGUID = vxtest::TestGuid(0xDEAD);
        return definition;
    };
    rootPipe.Attributes.insert(rootPipe.Attributes.begin(), orphan(L"Retired"));
    // With Retired already in front, the list is Retired, Diameter, Material, and index 2 puts
    // Spare between the last two. The iterator is fetched anew because the first insert has
    // invalidated earlier ones.
    rootPipe.Attributes.insert(rootPipe.Attributes.begin() + 2, orphan(L"Spare"));
    ASSERT_THAT(DefinitionNamesIn(pipe, &Root()), ElementsAre(L"Retired", L"Diameter", L"Spare", L"Material"));

    EXPECT_TRUE(pipe.MoveAttributeDown(Attribute(pipe, L"Diameter")));

    EXPECT_THAT(OwnNames(pipe), ElementsAre(L"Material", L"Diameter"));
    EXPECT_THAT(DefinitionNamesIn(pipe, &piping), ElementsAre(L"Material", L"Diameter"));
    // Definitions that stand for attributes of the class come first, in the class's new order. The
    // others follow in the order they had among themselves, and none is lost.
    EXPECT_THAT(DefinitionNamesIn(pipe, &Root()), ElementsAre(L"Material", L"Diameter", L"Retired", L"Spare"));
    EXPECT_TRUE(Root().IsModified());
    EXPECT_TRUE(piping.IsModified());
    const std::string bytes = SavedBytes(Root());
    // The search begins at Pipe's own element, so an attribute of the same name in an earlier
    // class cannot be taken for one of Pipe's.
    const std::size_t pipeAttributes = bytes.find("<ClassName>Pipe</ClassName>");
    ASSERT_NE(pipeAttributes, std::string::npos) << bytes;
    std::size_t last = pipeAttributes;
    for (const char* name : {"Material", "Diameter", "Retired", "Spare"}) {
        const std::size_t at = bytes.find(std::string("<Attribute Name=\"") + name + "\"", pipeAttributes);
        ASSERT_NE(at, std::string::npos) << name << "\n" << bytes;
        EXPECT_GT(at, last) << name;
        last = at;
    }
}

// Without the fixture's extension in the root, only Piping.vxci lists the two attributes. The move
// must therefore reorder and flag that library alone, so that the root is not saved for a change
// it does not contain.
TEST_F(AttributeMove, AClassDefinitionHoldingNoneOfTheAttributesIsLeftAlone)
{
    Load();
    CCSClass& pipe = Class(L"Pipe");

    EXPECT_TRUE(pipe.MoveAttributeUp(Attribute(pipe, L"Material")));

    EXPECT_THAT(OwnNames(pipe), ElementsAre(L"Material", L"Diameter"));
    EXPECT_THAT(DefinitionNamesIn(pipe, Library(L"Piping.vxci")), ElementsAre(L"Material", L"Diameter"));
    EXPECT_TRUE(Library(L"Piping.vxci")->IsModified());
    EXPECT_FALSE(Root().IsModified());
}

} // namespace
