/*
 * Checks what a load reports about itself: its status, the root's result, the list of failures and
 * the messages shown. A table of damaged roots covers one failure each, further tests cover a
 * whole load, an absent root, a folder as root and a second load into the same store. The last
 * test fills an outcome by hand, without a store, to pin which failure decides the status.
 * Failures of the root make the root result fail, whereas failures of an include leave it a
 * success and show up in the status alone.
 */
#include "classstore/loadfixture.h"
#include "classstore/loadoutcome.h"
#include "classstore/vxclassstore.h"
#include "objectmodel/omvxclasslibrary.h"
#include "platform/errnohresult.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

namespace {

using Status = LoadOutcome::Status;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

// One root of the plant set together with the single failure its load must report.
struct OutcomeCase {
    const char* root;
    Status status;
    // The failing file below the fixture set; null for the include text "Missing.vxci".
    const char* failedFile;
    // False for the two include cases: the root itself was read, yet IsLoaded must still be false.
    bool rootResultFails;
};

// GoogleTest finds this by argument-dependent lookup and prints the root's name for a case;
// otherwise it would dump the bytes of the struct, pointers included.
void PrintTo(const OutcomeCase& c, std::ostream* out) { *out << c.root; }

// The store fixture takes no parameter, so WithParamInterface adds it; GetParam comes from there.
class LoadOutcomeTest : public vxtest::FixtureStoreTest, public ::testing::WithParamInterface<OutcomeCase> {
protected:
    LoadOutcomeTest() : FixtureStoreTest("plant") {}
};

TEST_P(LoadOutcomeTest, NamesTheLibraryThatDidNotLoadWhole)
{
    const OutcomeCase& c = GetParam();
    const LoadOutcome outcome = store.LoadRootLibrary(set.WideFile(std::string("Project/") + c.root));

    EXPECT_EQ(outcome.GetStatus(), c.status);
    EXPECT_EQ(Failed(outcome.GetRootResult()), c.rootResultFails);
    EXPECT_FALSE(outcome.IsLoaded());
    // Must stop the test here, since front() on an empty list is undefined.
    ASSERT_EQ(outcome.GetFailures().size(), 1u);
    const LoadOutcome::Failure& failure = outcome.GetFailures().front();
    EXPECT_EQ(failure.status, c.status);
    // An include that was not found has no full path, so its text is reported as written in the
    // including library. BrokenInclude.vxcl, by contrast, gives the full path of
    // Project/Broken.vxci.
    EXPECT_EQ(failure.file, c.failedFile != nullptr ? set.WideFile(c.failedFile) : L"Missing.vxci");
    EXPECT_EQ(errors.shown.size(), 1u) << "each failure is shown once";
}

INSTANTIATE_TEST_SUITE_P(
    Roots, LoadOutcomeTest,
    ::testing::Values(OutcomeCase{"Absent.vxcl", Status::RootNotRead, "Project/Absent.vxcl", true},
                      OutcomeCase{"Truncated.vxcl", Status::RootMalformed, "Project/Truncated.vxcl", true},
                      OutcomeCase{"NotALibrary.vxcl", Status::RootMalformed, "Project/NotALibrary.vxcl", true},
                      OutcomeCase{"MissingInclude.vxcl", Status::IncludeMissing, nullptr, false},
                      OutcomeCase{"BrokenInclude.vxcl", Status::LibraryPartlyLoaded, "Project/Broken.vxci", false}));

class LoadOutcomeOfPlant : public vxtest::FixtureStoreTest {
protected:
    LoadOutcomeOfPlant() : FixtureStoreTest("plant") {}
};

TEST_F(LoadOutcomeOfPlant, AWholeLoadHasNoFailure)
{
    const LoadOutcome outcome = store.LoadRootLibrary(set.WideFile("Project/Plant.vxcl"));
    EXPECT_TRUE(outcome.IsLoaded());
    EXPECT_EQ(outcome.GetStatus(), Status::Loaded);
    EXPECT_TRUE(outcome.GetFailures().empty());
    EXPECT_EQ(outcome.GetRootResult(), S_OK);
}

// A file that was never read is neither partly loaded nor read-only; the one
// line shown says which file and why.
TEST_F(LoadOutcomeOfPlant, ARootThatIsNotThereIsOneLineAndNeverPartlyLoaded)
{
    const std::wstring root = set.WideFile("Project/Absent.vxcl");
    const LoadOutcome outcome = store.LoadRootLibrary(root);

    // The system's reason is kept in the result instead of a general E_FAIL, so a caller can tell
    // an absent file from a malformed one.
    EXPECT_EQ(outcome.GetRootResult(), HResultFromWin32(vx::kWin32FileNotFound));
    EXPECT_THAT(errors.shown, ElementsAre(L"Could not open the library file " + root + L": No such file or directory"));
    EXPECT_FALSE(store.GetRootLibrary()->IsLoadFailed());
    // Held in a variable so that begin and end belong to the same vector.
    const std::vector<std::wstring> lines = log.Lines();
    EXPECT_TRUE(std::none_of(lines.begin(), lines.end(), [](const std::wstring& line) {
        return line.find(L"not loaded completely") != std::wstring::npos;
    }));
}

TEST_F(LoadOutcomeOfPlant, AFolderAsRootIsNotRead)
{
    const std::wstring root = set.WideFile("Project");
    const LoadOutcome outcome = store.LoadRootLibrary(root);

    EXPECT_EQ(outcome.GetStatus(), Status::RootNotRead);
    // Checks for the path alone, as the rest of the message is not pinned here.
    EXPECT_THAT(errors.shown, ElementsAre(HasSubstr(root)));
}

// A later load starts afresh: the earlier load's failures are not its own.
TEST_F(LoadOutcomeOfPlant, EachLoadHasItsOwnOutcome)
{
    const LoadOutcome missing = store.LoadRootLibrary(set.WideFile("Project/MissingInclude.vxcl"));
    ASSERT_EQ(missing.GetStatus(), Status::IncludeMissing);
    // Uses the same store on purpose. An empty path loads an empty root, which cannot fail on a
    // file, so a leftover IncludeMissing would be the one reason for this to be false.
    EXPECT_TRUE(store.LoadRootLibrary(L"").IsLoaded());
}

// Among include failures the first one sets the status: IncludeMissing stays although
// LibraryPartlyLoaded follows. A root failure replaces it even when added last, and brings its own
// result. The earlier failures stay in the list, hence three at the end.
TEST(LoadOutcome, TheRootsFailureIsTheStatusWhateverCameFirst)
{
    LoadOutcome outcome;
    outcome.Add(Status::IncludeMissing, L"A.vxci");
    EXPECT_EQ(outcome.GetStatus(), Status::IncludeMissing);
    outcome.Add(Status::LibraryPartlyLoaded, L"/p/B.vxci");
    EXPECT_EQ(outcome.GetStatus(), Status::IncludeMissing);
    outcome.AddRootFailure(Status::RootMalformed, L"/p/Root.vxcl", E_FAIL);
    EXPECT_EQ(outcome.GetStatus(), Status::RootMalformed);
    EXPECT_EQ(outcome.GetRootResult(), E_FAIL);
    EXPECT_EQ(outcome.GetFailures().size(), 3u);
}

} // namespace
