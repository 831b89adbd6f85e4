/*
 * Exercises inserting, appending, adding and deleting attributes of classes in a store loaded from
 * several library files. A test first alters those files through the fixture, for instance by
 * making one read-only, and then calls Load, after which it edits a class and looks at the result.
 * Successful edits are followed from the class's own list to the definitions in each library and,
 * in several tests, on to the bytes that saving would write. Refused edits must leave the names
 * and the modified flags as they were and put a reason into the thread's error description.
 */
#include "classstore/attributeeditfixture.h"
#include "classstore/cstestsupport.h"
#include "platform/guid.h"
#include "platform/utf8.h"
#include "support/threaderror.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace {

using vx::com::ComPtr;
using vxtest::FakeWrapper;
using vxtest::ThreadErrorDescription;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

using ClassAttributeEdits = vxtest::AttributeEditTest;

// A new attribute before or after a neighbour of the class, with one file of
// the fixture made read-only or none.
struct InsertCase {
    const char* name;
    const wchar_t* className;
    // InsertPlace requires the name to resolve to an attribute exactly when it is not null, so a
    // misspelt name fails the row instead of turning it into one without a neighbour.
    const wchar_t* neighbour;  // own, role or inherited; null for none
    // With a null neighbour, false asks for the first place and true for a place behind nothing.
    // The rows expect the latter to be refused even in the writable class Pump.
    bool after;
    // Path within the fixture's files, or null to leave them as writable as the fixture makes
    // them.
    const char* readOnlyFile;
    // The one expectation for both calls: what CanInsertAttribute answers and whether
    // InsertAttribute returns an item.
    bool allowed;
};

constexpr char kPiping[] = "Project/Piping.vxci";

// GoogleTest finds this overload by argument-dependent lookup, so it has to stay in the namespace
// of InsertCase. Without it a failing row would be printed as raw bytes.
void PrintTo(const InsertCase& row, std::ostream* out) { *out << row.name; }

class InsertPlace : public vxtest::AttributeEditTest, public ::testing::WithParamInterface<InsertCase> {
protected:
    // GoogleTest sets the parameter before it constructs the fixture, which is why GetParam can
    // already be used here.
    InsertPlace()
    {
        AddValveToPiping();
        // The file is made read-only before Load, so the library is in that state from the moment
        // the store reads it.
        if (GetParam().readOnlyFile != nullptr) MakeReadOnly(GetParam().readOnlyFile);
        Load();
    }
};

// The test that menus ask first and the insert itself agree: what the test
// refuses, the insert refuses too, changing nothing and saying why.
TEST_P(InsertPlace, TheTestAndTheInsertAgree)
{
    const InsertCase& row = GetParam();
    CCSClass& owner = Class(row.className);
    const CCSClassAttribute* neighbour = Attribute(owner, row.neighbour);
    // Both sides are true or both false. A null name must give a null neighbour, and a name must
    // be found.
    ASSERT_EQ(neighbour != nullptr, row.neighbour != nullptr);
    const std::vector<std::wstring> before = OwnNames(owner);

    // The question comes before the insert, because a successful insert would change the list that
    // the question is about.
    EXPECT_EQ(owner.CanInsertAttribute(neighbour, row.after), row.allowed);
    CCSClassAttribute* made = owner.InsertAttribute(neighbour, row.after, L"Added");

    EXPECT_EQ(made != nullptr, row.allowed);
    if (row.allowed) {
        // The class must find the very item that was returned, not merely one of the same name.
        EXPECT_EQ(owner.FindAttribute(L"Added", true), made);
        return;
    }
    EXPECT_EQ(OwnNames(owner), before);
    // A refusal must come before the first change: a definition added and taken out again would
    // restore the names but could leave a library flagged as modified.
    EXPECT_EQ(ModifiedFlags(), NothingModified());
    EXPECT_THAT(ThreadErrorDescription(), HasSubstr(L"Cannot insert the attribute 'Added' into class"));
}

// The place decides which library must take the definition. With Piping.vxci read-only, a place
// after Diameter or before Material lies among that library's attributes and is refused, while the
// place before Diameter is allowed, since a definition in a writable library can supply the first
// attribute. For the same reason a place before Equipment's Weight is allowed although the library
// that defines Weight is compiled, and the place after it is not.
INSTANTIATE_TEST_SUITE_P(
    ClassAttributeEdits, InsertPlace,
    ::testing::Values(InsertCase{"NoOwnAttributesBefore", L"Valve", nullptr, false, nullptr, true},
                      InsertCase{"NoOwnAttributesAfter", L"Valve", nullptr, true, nullptr, false},
                      InsertCase{"NoOwnAttributesInReadOnlyLibrary", L"Valve", nullptr, false, kPiping, false},
                      InsertCase{"FirstOfWritableClass", L"Pump", nullptr, false, nullptr, true},
                      InsertCase{"AfterWithoutNeighbour", L"Pump", nullptr, true, nullptr, false},
                      InsertCase{"AfterOwn", L"Pump", L"Motor", true, nullptr, true},
                      InsertCase{"BeforeRole", L"Pump", L"Driver", false, nullptr, false},
                      InsertCase{"AfterRole", L"Pump", L"Driver", true, nullptr, false},
                      InsertCase{"AfterInherited", L"Pump", L"Weight", true, nullptr, false},
                      InsertCase{"AfterOwnOfWritableLibrary", L"Pipe", L"Diameter", true, nullptr, true},
                      InsertCase{"AfterOwnOfReadOnlyLibrary", L"Pipe", L"Diameter", true, kPiping, false},
                      InsertCase{"BeforeSecondOfReadOnlyLibrary", L"Pipe", L"Material", false, kPiping, false},
                      InsertCase{"BeforeFirstGoesToTheWritableExtension", L"Pipe", L"Diameter", false, kPiping, true},
                      InsertCase{"AfterOwnOfCompiledLibrary", L"Equipment", L"Weight", true, nullptr, false},
                      InsertCase{"BeforeFirstOfCompiledClass", L"Equipment", L"Weight", false, nullptr, true}),
    [](const ::testing::TestParamInfo<InsertCase>& info) { return std::string(info.param.name); });

// Follows one insert all the way: Serial comes before Tag in the class, in the root's definition
// and in the saved text.
TEST_F(ClassAttributeEdits, InsertingBeforeTheFirstPutsTheNewAttributeFirstInClassAndDefinition)
{
    Load();
    CCSClass& pump = Class(L"Pump");

    CCSClassAttribute* made = pump.InsertAttribute(Attribute(pump, L"Tag"), false, L"Serial");

    ASSERT_NE(made, nullptr);
    EXPECT_THAT(OwnNames(pump), ElementsAre(L"Serial", L"Tag", L"Rated Flow", L"Motor"));
    EXPECT_THAT(DefinitionNamesIn(pump, &Root()), ElementsAre(L"Serial", L"Tag", L"Rated Flow", L"Motor"));
    EXPECT_TRUE(Root().IsModified());
    EXPECT_FALSE(made->GetGUID().IsNull());
    // The saved file must carry the GUID of the item just made, so the expected text is built from
    // it and cannot be a constant.
    const std::string guid = vx::WideToUtf8(vx::com::GuidToText(made->GetGUID()));
    const std::string bytes = SavedBytes(Root());
    // The whole element is matched, which also pins the values a new attribute starts with: an
    // empty type, a multiplicity of 1 and, of the three fixed settings, only CaseFixed switched
    // on.
    const std::size_t at = bytes.find("<Attribute Name=\"Serial\" PrimaryGUID=\"" + guid +
                                      "\" Type=\"\" Multiplicity=\"1\" DefaultFixed=\"0\" CloneFixed=\"0\" "
                                      "CaseFixed=\"1\"/>");
    ASSERT_NE(at, std::string::npos) << bytes;
    EXPECT_LT(at, bytes.find("<Attribute Name=\"Tag\""));
}

// The file stays writable here and only its status changes, which shows that the status alone is
// enough to refuse the insert.
TEST_F(ClassAttributeEdits, InsertingIntoAClosedRootIsRefused)
{
    // The status is changed in the file's text, so this has to happen before Load reads it.
    ChangeFile("Project/Plant.vxcl", "Status=\"Open\"", "Status=\"Closed\"");
    Load();
    CCSClass& pump = Class(L"Pump");

    EXPECT_FALSE(pump.CanInsertAttribute(Attribute(pump, L"Tag"), true));
    EXPECT_EQ(pump.InsertAttribute(Attribute(pump, L"Tag"), true, L"Serial"), nullptr);

    // The message has to name both the library and its file, so that a user can tell which one
    // blocks the edit.
    EXPECT_THAT(ThreadErrorDescription(), HasSubstr(L"the library 'Plant' (" + set.WideFile("Project/Plant.vxcl") +
                                                    L") cannot be edited"));
    EXPECT_THAT(OwnNames(pump), ElementsAre(L"Tag", L"Rated Flow", L"Motor"));
    EXPECT_EQ(ModifiedFlags(), NothingModified());
}

// A library that did not load completely is never saved, so it takes no new
// attribute even where its file could be written.
TEST_F(ClassAttributeEdits, APartlyLoadedLibraryTakesNoNewAttribute)
{
    Load();
    COMVXClassLibrary& piping = *Library(L"Piping.vxci");
    // Marked after a normal load, so the attributes are all present and the refusal can only come
    // from the mark.
    piping.MarkLoadFailed();
    CCSClass& pipe = Class(L"Pipe");

    EXPECT_FALSE(pipe.CanInsertAttribute(Attribute(pipe, L"Material"), true));
    // Appending takes no neighbour, so this shows that the refusal covers that route as well as
    // the insert at a chosen place.
    EXPECT_EQ(pipe.AppendAttribute(L"Lining"), nullptr);

    EXPECT_THAT(ThreadErrorDescription(), HasSubstr(L"the library 'Piping' ("));
    EXPECT_THAT(OwnNames(pipe), ElementsAre(L"Diameter", L"Material"));
    EXPECT_THAT(DefinitionNamesIn(pipe, &piping), ElementsAre(L"Diameter", L"Material"));
    EXPECT_EQ(ModifiedFlags(), NothingModified());
}

// The same three names added to a class with no attributes, by the import's
// append and by the automation's add.
struct AddCase {
    const char* name;
    // True adds through AddAttributeBehindFirst, false through AppendAttribute.
    bool behindFirst;
    // The order expected in the class, in the library's definition and in the saved file alike.
    std::vector<std::wstring> order;
};

void PrintTo(const AddCase& row, std::ostream* out) { *out << row.name; }

class AddOrder : public vxtest::AttributeEditTest, public ::testing::WithParamInterface<AddCase> {
protected:
    AddOrder()
    {
        AddValveToPiping();
        Load();
    }

    // Hides the different ways the two calls report success: one returns the item, the other
    // returns an HRESULT and hands the item out through a parameter.
    void Add(CCSClass& owner, const wchar_t* name)
    {
        if (!GetParam().behindFirst) {
            EXPECT_NE(owner.AppendAttribute(name), nullptr);
            return;
        }
        // Starts as null so that the check below proves the call has set it.
        CCSClassAttribute* made = nullptr;
        EXPECT_EQ(owner.AddAttributeBehindFirst(name, made), S_OK);
        EXPECT_NE(made, nullptr);
    }
};

// Valve begins without attributes, so the three names alone make up the order. Appending gives A,
// then A B, then A B C. Adding behind the first gives A, then A B, and then C goes directly behind
// A, which makes A C B.
TEST_P(AddOrder, AttributesLandInTheOrderOfTheirAnchorRule)
{
    CCSClass& valve = Class(L"Valve");
    COMVXClassLibrary& piping = *Library(L"Piping.vxci");

    for (const wchar_t* name : {L"A", L"B", L"C"}) Add(valve, name);

    EXPECT_EQ(OwnNames(valve), GetParam().order);
    EXPECT_EQ(DefinitionNamesIn(valve, &piping), GetParam().order);
    const std::string bytes = SavedBytes(piping);
    std::size_t last = 0;
    for (const std::wstring& name : GetParam().order) {
        // The closing quote is part of the search text, so a longer name that begins with the same
        // letter cannot match.
        const std::size_t at = bytes.find("<Attribute Name=\"" + vx::WideToUtf8(name) + "\"");
        ASSERT_NE(at, std::string::npos) << bytes;
        // Each element must start behind the one before it, which turns the search into a check of
        // order as well as presence.
        EXPECT_GT(at, last);
        last = at;
    }
}

INSTANTIATE_TEST_SUITE_P(ClassAttributeEdits, AddOrder,
                         ::testing::Values(AddCase{"AppendBehindTheLast", false, {L"A", L"B", L"C"}},
                                           AddCase{"AddBehindTheFirst", true, {L"A", L"C", L"B"}}),
                         [](const ::testing::TestParamInfo<AddCase>& info) { return std::string(info.param.name); });

// This route reports failure in three ways at once: E_FAIL, a null item and a text of its own,
// which is compared in full here and not by a part of it.
TEST_F(ClassAttributeEdits, AddingToAClassThatCannotBeExtendedFails)
{
    MakeReadOnly("Project/Plant.vxcl");
    Load();
    CCSClass& pump = Class(L"Pump");
    CCSClassAttribute* made = nullptr;

    EXPECT_EQ(pump.AddAttributeBehindFirst(L"Serial", made), E_FAIL);

    EXPECT_EQ(made, nullptr);
    EXPECT_EQ(ThreadErrorDescription(), L"Unable to extend class Pump");
    EXPECT_THAT(OwnNames(pump), ElementsAre(L"Tag", L"Rated Flow", L"Motor"));
    EXPECT_EQ(ModifiedFlags(), NothingModified());
}

// Diameter is defined in Piping.vxci and again in the root, and one delete has to clear both
// places, flag both libraries and let go of the client's wrapper.
TEST_F(ClassAttributeEdits, DeletingRemovesEveryDefinitionAndDisconnectsTheWrapper)
{
    ExtendPipeAttributesInRoot();
    Load();
    CCSClass& pipe = Class(L"Pipe");
    COMVXClassLibrary& piping = *Library(L"Piping.vxci");
    CCSClassAttribute* diameter = Attribute(pipe, L"Diameter");
    // Stops the test unless there really are two definitions, since otherwise the checks below
    // would say nothing about removing every one.
    ASSERT_EQ(diameter->GetDefinitions().size(), 2u);
    const ComPtr<FakeWrapper> client = vx::com::MakeRef<FakeWrapper>();
    // The item gets a reference of its own next to the one client holds, so the count of 1 after
    // the delete shows that the item has released its share.
    diameter->SetWrapper(ComPtr<ivxCSItem>(client.Get()));
    const std::size_t retired = store.GetRetiredItemCount();

    EXPECT_TRUE(pipe.CanDeleteAttribute(diameter));
    EXPECT_TRUE(pipe.DeleteAttribute(diameter));

    EXPECT_FALSE(client->IsConnected());
    EXPECT_EQ(client->References(), 1u);
    // The deleted item moves to the store's retired items, exactly one more than before, although
    // the attribute had two definitions.
    EXPECT_EQ(store.GetRetiredItemCount(), retired + 1);
    EXPECT_EQ(pipe.FindAttribute(L"Diameter", true), nullptr);
    EXPECT_THAT(DefinitionNamesIn(pipe, &piping), ElementsAre(L"Material"));
    EXPECT_THAT(DefinitionNamesIn(pipe, &Root()), ElementsAre(L"Material"));
    EXPECT_TRUE(Root().IsModified());
    EXPECT_TRUE(piping.IsModified());
    EXPECT_EQ(SavedBytes(Root()).find("<Attribute Name=\"Diameter\""), std::string::npos);
    EXPECT_EQ(SavedBytes(piping).find("<Attribute Name=\"Diameter\""), std::string::npos);
}

TEST_F(ClassAttributeEdits, DeletingAnAttributeDefinedInAReadOnlyLibraryIsRefused)
{
    MakeReadOnly("Project/Piping.vxci");
    Load();
    CCSClass& pipe = Class(L"Pipe");
    COMVXClassLibrary& piping = *Library(L"Piping.vxci");
    // Taken after Load and before the attempt, so the comparison below covers just what the
    // refused delete might write.
    const std::string file = FileBytes(piping);
    CCSClassAttribute* diameter = Attribute(pipe, L"Diameter");

    EXPECT_FALSE(pipe.CanDeleteAttribute(diameter));
    EXPECT_FALSE(pipe.DeleteAttribute(diameter));

    // The same item must still be in place. A delete that removed it and built a new one would
    // fail here.
    EXPECT_EQ(pipe.FindAttribute(L"Diameter", true), diameter);
    EXPECT_THAT(DefinitionNamesIn(pipe, &piping), ElementsAre(L"Diameter", L"Material"));
    EXPECT_EQ(ModifiedFlags(), NothingModified());
    EXPECT_EQ(FileBytes(piping), file);
    EXPECT_THAT(ThreadErrorDescription(),
                HasSubstr(L"Cannot delete the attribute 'Diameter' of class 'Pipe': the library 'Piping'"));
}

// Goes through the kinds that are refused: Driver is a role, Weight is inherited by Pump, null is
// no attribute, and Equipment's own Weight lies in a compiled library. Thus being an own attribute
// is needed but not enough.
TEST_F(ClassAttributeEdits, OnlyOwnAttributesOfWritableLibrariesCanBeDeleted)
{
    Load();
    CCSClass& pump = Class(L"Pump");
    CCSClass& equipment = Class(L"Equipment");

    EXPECT_FALSE(pump.CanDeleteAttribute(Attribute(pump, L"Driver")));
    EXPECT_FALSE(pump.CanDeleteAttribute(Attribute(pump, L"Weight")));
    EXPECT_FALSE(pump.CanDeleteAttribute(nullptr));
    EXPECT_FALSE(equipment.CanDeleteAttribute(Attribute(equipment, L"Weight")));
    EXPECT_FALSE(pump.DeleteAttribute(Attribute(pump, L"Driver")));
    // Read before the next delete, because that one fails too and may replace the text.
    EXPECT_THAT(ThreadErrorDescription(), HasSubstr(L"it is not an own attribute of class 'Pump'"));
    EXPECT_FALSE(equipment.DeleteAttribute(Attribute(equipment, L"Weight")));

    EXPECT_NE(equipment.FindAttribute(L"Weight", true), nullptr);
    EXPECT_EQ(ModifiedFlags(), NothingModified());
}

} // namespace
