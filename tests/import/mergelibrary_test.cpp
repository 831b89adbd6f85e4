/*
 * Merges whole library files into a working store loaded from W.vxcl and checks what arrives, what
 * stays and where copied classes are put. The sources are a current library, the working file
 * itself, a compiled class store, a legacy library and files that can't be read. The fixture's
 * constructor loads the working library, so a test body can call MergeLibrary at once and then
 * look at the store, its libraries and the log.
 */
#include "import/mergelibrary.h"

#include "classstore/csclass.h"
#include "import/impwalktestsupport.h"
#include "support/texthelpers.h"
#include "viewsunits/csclassviewbinding.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using vxtest::HasLine;
using vxtest::MentionsAnywhere;

class MergeLibraryTest : public vxtest::ImportWalkTest {
protected:
    MergeLibraryTest() { LoadWork(); }

    std::wstring Description(const wchar_t* name) const { return vxtest::Text(store.FindClass(name)->GetDescription()); }
    // Dereferences the class without a check, so the name has to be one the store holds, such as
    // Node.
    std::wstring Category(const wchar_t* name) const { return vxtest::Text(store.FindClass(name)->GetCategoryName()); }
};

struct OverwriteCase {
    const char* label;
    bool overwrite;
    // What Node must have after the merge: the working store's Plant with the flag off, the merged
    // file's Network with it on.
    const wchar_t* nodeCategory;
    const wchar_t* nodeDescription;
};

TEST_F(MergeLibraryTest, OverwriteDecidesCategoriesAndEmptyDescriptions)
{
    const OverwriteCase cases[] = {
        {"off", false, L"Plant", L"<null>"},
        {"on", true, L"Network", L"A point of the network"},
    };
    for (const OverwriteCase& c : cases) {
        SCOPED_TRACE(c.label);
        // A new store for each case, since the first merge already copies Valve and changes what
        // the second would find.
        CVXClassStore work;
        work.SetModulePath(set.ModulePath());
        ASSERT_EQ(work.LoadRootLibrary(File("w/W.vxcl")).GetRootResult(), S_OK);
        // Drops the lines of the load and of the previous case, so the copy line found below comes
        // from this merge.
        log.Clear();
        ASSERT_EQ(MergeLibrary(work, File("merge/Other.vxcl"), c.overwrite), S_OK);

        EXPECT_EQ(vxtest::Text(work.FindClass(L"Node")->GetCategoryName()), c.nodeCategory);
        EXPECT_EQ(vxtest::Text(work.FindClass(L"Node")->GetDescription()), c.nodeDescription);
        // A description the working store has stays, overwrite or not.
        EXPECT_EQ(vxtest::Text(work.FindClass(L"PlantItem")->GetDescription()), L"Anything on the plant");
        EXPECT_TRUE(HasLine(log, 2, L"Copying class Valve"));
        ASSERT_NE(work.FindClass(L"Valve"), nullptr);
        EXPECT_EQ(work.FindClass(L"Valve")->GetPrimaryDefinition()->Library, work.GetRootLibrary());
    }
}

TEST_F(MergeLibraryTest, OwnFileAddsNothing)
{
    ASSERT_EQ(MergeLibrary(store, File("w/W.vxcl"), true), S_OK);

    EXPECT_FALSE(MentionsAnywhere(log, L"Copying"));
    EXPECT_FALSE(MentionsAnywhere(log, L"Adding"));
    // Still the two classes of W, even with overwrite on.
    EXPECT_EQ(store.Index<CCSClass>().size(), 2u);
    EXPECT_EQ(store.GetLibraries().size(), 1u);
}

TEST_F(MergeLibraryTest, CompiledClassStoreGoesToTheWorkingRoot)
{
    CVXClassStore other;
    other.SetModulePath(set.ModulePath());
    ASSERT_EQ(other.LoadRootLibrary(File("merge/Other.vxcl")).GetRootResult(), S_OK);
    // Produces the compiled file that the merge below reads, through a store of its own so that
    // the working store stays untouched.
    ASSERT_EQ(other.CompileXML(File("merge/Other.vxcs").c_str()), S_OK);
    log.Clear();

    ASSERT_EQ(MergeLibrary(store, File("merge/Other.vxcs"), false), S_OK);

    ASSERT_NE(store.FindClass(L"Valve"), nullptr);
    EXPECT_EQ(store.FindClass(L"Valve")->GetPrimaryDefinition()->Library, store.GetRootLibrary());
    // The compiled store was only read from: it does not stay behind as a second library.
    EXPECT_EQ(store.GetLibraries().size(), 1u);
}

TEST_F(MergeLibraryTest, LegacyLibraryIsUpgradedSoItsBindingsArrive)
{
    SetUserLevel(LogSeverity::Trace);
    ASSERT_EQ(MergeLibrary(store, File("legacy/Plant.qcl"), false), S_OK);

    EXPECT_TRUE(HasLine(log, 2, L"Merging Library " + File("legacy/Plant.qcl")));
    EXPECT_TRUE(MentionsAnywhere(log, L"Converting 12.1 structures from new format"));
    const CCSClassViewBinding* binding = store.FindItem<CCSClassViewBinding>(L"PumpDS::PumpCV");
    ASSERT_NE(binding, nullptr);
    EXPECT_EQ(vxtest::Text(binding->GetMappedCompositeAttribute(L"Flow")), L"Flow");
    // No skip keys: the superclass the legacy import leaves out comes with a merge.
    EXPECT_TRUE(HasLine(log, 2, L"Adding superclass PlantItem to class Node"));
    EXPECT_TRUE(store.FindClass(L"Node")->HasSuperClass(L"PlantItem"));
}

// An include that is malformed or missing fails the merge as the root would.
TEST_F(MergeLibraryTest, LibraryThatCannotBeReadChangesNothing)
{
    for (const char* file :
         {"merge/Missing.vxcl", "bad/Truncated.qcl", "bad/TruncatedInclude.qcl", "bad/MissingInclude.qcl"}) {
        SCOPED_TRACE(file);
        // Cleared for each file, so that the count below means one error shown per failed merge.
        errors.shown.clear();
        SetUserLevel(LogSeverity::Detail);
        EXPECT_TRUE(Failed(MergeLibrary(store, File(file), true)));

        EXPECT_EQ(errors.shown.size(), 1u);
        // The user's log level has to survive a merge that fails, too.
        EXPECT_EQ(UserLevel(), LogSeverity::Detail);
        EXPECT_EQ(store.GetLibraries().size(), 1u);
        EXPECT_FALSE(Root().IsModified());
        // Overwrite is on, so a category taken over before the failure would show here.
        EXPECT_EQ(Category(L"Node"), L"Plant");
        EXPECT_EQ(store.FindClass(L"Gauge"), nullptr);
        EXPECT_FALSE(MentionsAnywhere(log, L"Copying"));
    }
}

} // namespace
