/*
 * Creates items of the different kinds in a loaded store and checks where their definitions land,
 * what the indexes hold, which libraries count as modified and what gets saved. The New methods
 * take a target library, with null standing for the root, and both add a definition to that
 * library and return the combined item. The second fixture alters the copied files before loading,
 * to show which libraries accept new items. A refused creation has to leave the libraries and the
 * class index as they were.
 */
#include "classstore/allitemkinds.h"
#include "classstore/newitemfixture.h"
#include "platform/guid.h"
#include "platform/utf8.h"
#include "support/texthelpers.h"
#include "support/threaderror.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <ostream>
#include <string>
#include <vector>

namespace {

using vxtest::Text;
using vxtest::ThreadErrorDescription;
using ::testing::HasSubstr;

class NewItems : public vxtest::PlantStoreTest {
protected:
    // Loading can happen here because no test of this fixture changes the copied files first;
    // CreationTarget does, and loads after its changes.
    NewItems() { Load(); }

    // The new item is the item of its name and stands over the library's last
    // definition of its kind, a fresh primary one.
    template <class T>
    void ExpectNewIn(const T* item, const COMVXClassLibrary& library, const wchar_t* name)
    {
        // The helper runs several times in one test, so a failure has to say which item it
        // concerns.
        SCOPED_TRACE(name);
        ASSERT_NE(item, nullptr);
        const auto& list = library.Definitions<typename T::DefinitionType>();
        ASSERT_FALSE(list.empty());
        const auto& definition = *list.back();
        EXPECT_EQ(Text(definition.Name), name);
        EXPECT_FALSE(definition.PrimaryGUID.IsNull());
        EXPECT_TRUE(definition.ReferenceGUID.IsNull());
        EXPECT_EQ(item->GetGUID(), definition.PrimaryGUID);
        // Lookup by name must give the very same object, which shows that the index was updated
        // along with the library.
        EXPECT_EQ(store.FindItem<T>(name), item);
        EXPECT_EQ(item->GetDefinitions().back(), &definition);
    }
};

TEST_F(NewItems, ANewClassIsFiledInTheRootAndWrittenWithItsAttributeList)
{
    const std::size_t classes = store.Index<CCSClass>().size();
    const std::size_t rootClasses = Root().Classes.size();

    CCSClass* made = store.NewClass(L"Compressor", nullptr);

    ExpectNewIn(made, Root(), L"Compressor");
    EXPECT_EQ(store.Index<CCSClass>().size(), classes + 1);
    EXPECT_EQ(Root().Classes.size(), rootClasses + 1);
    EXPECT_TRUE(Root().IsModified());
    const std::string bytes = SavedBytes(Root());
    // The class element is expected to be empty, because its attribute list is saved as a separate
    // ClassAttributes element.
    const std::string element = "<Class Name=\"Compressor\" PrimaryGUID=\"" +
                                vx::WideToUtf8(vx::com::GuidToText(made->GetGUID())) + "\"></Class>";
    const std::size_t at = bytes.find(element);
    ASSERT_NE(at, std::string::npos) << bytes;
    const std::size_t attributes = bytes.find("<ClassName>Compressor</ClassName>");
    ASSERT_NE(attributes, std::string::npos) << bytes;
    // Searching backwards from the name finds the opening tag of the list that holds Compressor.
    // The blank in "<Class " keeps ClassName and ClassAttributes from matching, so the last class
    // element has to come before that list.
    EXPECT_LT(bytes.rfind("<Class "), bytes.rfind("<ClassAttributes>", attributes));
}

TEST_F(NewItems, ANewClassOfAnExistingNameJoinsThatClass)
{
    COMVXClassLibrary* piping = Library(L"Piping.vxci");
    ASSERT_NE(piping, nullptr);
    CCSClass* pump = store.FindClass(L"Pump");
    ASSERT_NE(pump, nullptr);
    const std::size_t classes = store.Index<CCSClass>().size();
    const vx::com::Guid guid = pump->GetGUID();

    // Names match without regard to case: "pump" finds the class Pump and returns the same object.
    // The class count and the GUID stay, while Piping.vxci gains a definition that keeps the
    // spelling given here.
    EXPECT_EQ(store.NewClass(L"pump", piping), pump);

    EXPECT_EQ(store.Index<CCSClass>().size(), classes);
    EXPECT_EQ(store.FindClass(L"pump"), pump);
    EXPECT_EQ(pump->GetGUID(), guid);
    EXPECT_EQ(pump->GetDefinitions().back(), piping->Classes.back().get());
    EXPECT_EQ(Text(piping->Classes.back()->Name), L"pump");
    EXPECT_TRUE(piping->IsModified());
}

TEST_F(NewItems, EveryKindLandsInTheGivenLibraryAndItsIndex)
{
    COMVXClassLibrary& piping = *Library(L"Piping.vxci");

    ExpectNewIn(store.NewAssociation(L"Owns", &piping), piping, L"Owns");
    ExpectNewIn(store.NewClass(L"Compressor", &piping), piping, L"Compressor");
    ExpectNewIn(store.NewClassView(L"Compressor Sheet", &piping), piping, L"Compressor Sheet");
    ExpectNewIn(store.NewCompositeView(L"Compressor Index", &piping), piping, L"Compressor Index");
    ExpectNewIn(store.NewEnumeration(L"Drive Kind", &piping), piping, L"Drive Kind");
    ExpectNewIn(store.NewQuantityType(L"Flow", nullptr, &piping), piping, L"Flow");
    ExpectNewIn(store.NewUnitSet(L"Workshop", &piping), piping, L"Workshop");
    // These are the starting values of new definitions. A quantity type made without a base has a
    // null base name, whereas a composite view's class name is checked for being empty.
    EXPECT_TRUE(piping.ClassViews.back()->Visible);
    EXPECT_TRUE(piping.CompositeViews.back()->ClassName.IsEmpty());
    EXPECT_TRUE(piping.QuantityTypes.back()->BaseTypeName.IsNull());
    // With a library given, the root must stay untouched; it is the target just when null is
    // passed.
    EXPECT_FALSE(Root().IsModified());
}

TEST_F(NewItems, ANewAssociationHasTwoDistinctRoles)
{
    ASSERT_NE(store.NewAssociation(L"Owns", nullptr), nullptr);

    const COMAssociation& definition = *Root().Associations.back();
    // Roles are told apart by their own GUIDs, so both need one and the two must differ.
    EXPECT_FALSE(definition.Roles[0].PrimaryGUID.IsNull());
    EXPECT_FALSE(definition.Roles[1].PrimaryGUID.IsNull());
    EXPECT_NE(definition.Roles[0].PrimaryGUID, definition.Roles[1].PrimaryGUID);
}

TEST_F(NewItems, ANewQuantityTypeOnABaseNamesItAndHoldsItsGuid)
{
    const CCSQuantityType* length = store.FindQuantityType(L"Length");
    ASSERT_NE(length, nullptr);

    ASSERT_NE(store.NewQuantityType(L"Flow", length, nullptr), nullptr);

    const COMQuantityType& definition = *Root().QuantityTypes.back();
    // The base is recorded twice, by name and by GUID, and both must refer to the same quantity
    // type.
    EXPECT_EQ(Text(definition.BaseTypeName), L"Length");
    EXPECT_EQ(definition.BaseTypeGUID, length->GetGUID());
    EXPECT_THAT(SavedBytes(Root()), HasSubstr("<BaseTypeName>Length</BaseTypeName>"));
}

// Where a new class is asked for, after which change of the copied files.
struct CreationCase {
    const char* name;
    // Put in place of Open in the root file's Status attribute before the load.
    const char* rootStatus;
    // File mode given to Piping.vxci before the load; 0444 makes it read-only.
    mode_t pipingMode;
    // Set on the library after the load, as though part of it could not be read.
    bool pipingLoadFailed;
    const wchar_t* target;  // a library's file name; null for the root
    // The answer expected from CanCreateIn, and whether NewClass returns a class.
    bool made;
};

// GoogleTest finds this by argument-dependent lookup and prints the row's name instead of its raw
// bytes.
void PrintTo(const CreationCase& row, std::ostream* out) { *out << row.name; }

class CreationTarget : public vxtest::PlantStoreTest, public ::testing::WithParamInterface<CreationCase> {
protected:
    CreationTarget()
    {
        const CreationCase& row = GetParam();
        const std::string root = set.File("Project/Plant.vxcl");
        std::string bytes = vxtest::ReadBytes(root);
        // Status="Open" is 13 characters long, so the whole attribute is swapped, quotes included:
        // the row "Closed" gives Status="Closed".
        bytes.replace(bytes.find("Status=\"Open\""), 13, std::string("Status=\"") + row.rootStatus + "\"");
        vxtest::WriteBytes(root, bytes);
        ::chmod(set.File("Project/Piping.vxci").c_str(), row.pipingMode);
        // Has to follow the file changes, since the status and the mode must be in place when the
        // libraries are read.
        Load();
        if (row.pipingLoadFailed) Library(L"Piping.vxci")->MarkLoadFailed();
    }

    // Per library: its class count and modified flag.
    std::vector<std::pair<std::size_t, bool>> LibraryStates() const
    {
        std::vector<std::pair<std::size_t, bool>> states;
        for (const auto& library : store.GetLibraries()) states.emplace_back(library->Classes.size(), library->IsModified());
        return states;
    }
};

TEST_P(CreationTarget, OnlyAnEditableLibraryGetsANewItem)
{
    const CreationCase& row = GetParam();
    COMVXClassLibrary* target = row.target != nullptr ? Library(row.target) : nullptr;
    // A null target is valid just for rows that mean the root. For other rows it would be a failed
    // lookup, and the test would quietly try the root instead.
    ASSERT_TRUE(row.target == nullptr || target != nullptr);
    const auto before = LibraryStates();
    const std::size_t classes = store.Index<CCSClass>().size();

    // The query and the creation must agree, so that a caller can ask first and rely on the
    // answer.
    EXPECT_EQ(store.CanCreateIn(target), row.made);
    CCSClass* made = store.NewClass(L"Compressor", target);

    EXPECT_EQ(made != nullptr, row.made);
    // What follows describes a refusal; successful creation is checked in detail by the NewItems
    // tests.
    if (row.made) return;
    EXPECT_EQ(LibraryStates(), before);
    EXPECT_EQ(store.Index<CCSClass>().size(), classes);
    EXPECT_EQ(store.FindClass(L"Compressor"), nullptr);
    // The error names the library that refused, which is the root Plant.vxcl when no target was
    // given.
    const std::wstring file = row.target != nullptr ? row.target : L"Plant.vxcl";
    EXPECT_THAT(ThreadErrorDescription(), HasSubstr(L"/" + file + L") cannot be edited"));
}

// Closing the root also blocks its include Piping.vxci, although that file is writable. The status
// is compared with regard to case: "Closed" refuses a new item, while "closed" still allows one.
INSTANTIATE_TEST_SUITE_P(
    NewItems, CreationTarget,
    ::testing::Values(CreationCase{"CompiledStore", "Open", 0644, false, L"SystemModel.vxcs", false},
                      CreationCase{"ReadOnlyFile", "Open", 0444, false, L"Piping.vxci", false},
                      CreationCase{"PartlyLoaded", "Open", 0644, true, L"Piping.vxci", false},
                      CreationCase{"ClosedRoot", "Closed", 0644, false, nullptr, false},
                      CreationCase{"ClosedRootInclude", "Closed", 0644, false, L"Piping.vxci", false},
                      CreationCase{"LowerCaseClosedRoot", "closed", 0644, false, nullptr, true},
                      CreationCase{"WritableInclude", "Open", 0644, false, L"Piping.vxci", true}),
    [](const ::testing::TestParamInfo<CreationCase>& info) { return std::string(info.param.name); });

} // namespace
