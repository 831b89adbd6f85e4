/*
 * Checks how a document opens, starts new, takes in an include and tells its views of changes.
 * Signals are collected into vectors, so a test sees how many were sent and in what order, and
 * also that none was sent after a failure. The include tests share a fixture with an opened
 * library and differ in the file chosen, the answer given and the state of the disk. The last test
 * needs no file and compares the update hints field by field.
 */
#include "shell/documenttestsupport.h"

#include "shell/librarydocument.h"
#include "globalinclude/locationobject.h"
#include "objectmodel/ominclude.h"
#include "objectmodel/omvxclasslibrary.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

namespace {

using namespace doctest;

struct OpenCase {
    const char* name;
    const char* file;  // in the batch fixtures
    bool opens;
    // Separate from opens because a root can open although one of its includes did not load; the
    // load outcome then reports the gap and one error is shown.
    bool wholeLoad;
};

class DocumentOpen : public ::testing::TestWithParam<OpenCase> {};

// A root that cannot be read or did not load whole is an open failure that
// tells nobody of a document; a missing include is shown and skipped.
TEST_P(DocumentOpen, OnlyALoadedRootOpens)
{
    const OpenCase& run = GetParam();
    ScriptedPrompt prompt;
    CapturedErrors errors;
    LibraryDocument document;
    std::vector<LibraryDocument*> changes;
    // Connected before Open, since the signal under test is sent from inside that call.
    QObject::connect(&document, &LibraryDocument::documentChanged, [&](LibraryDocument* d) { changes.push_back(d); });
    const std::wstring path = Wide(std::string(VX_FIXTURES_DIR) + "/batch/" + run.file);

    EXPECT_EQ(document.Open(path), run.opens);

    EXPECT_EQ(document.GetLoadOutcome().IsLoaded(), run.wholeLoad);
    EXPECT_EQ(errors.shown.size(), run.wholeLoad ? 0u : 1u) << "each failure is shown once";
    if (run.opens) {
        EXPECT_EQ(changes, std::vector<LibraryDocument*>{&document});
        EXPECT_EQ(document.GetPathName(), path);
    } else {
        EXPECT_TRUE(changes.empty());
        // A failed open must not leave the attempted path behind as the name of the document.
        EXPECT_EQ(document.GetPathName(), L"");
    }
}

// MissingInclude is the case where the two flags part: the document opens, announces itself and
// takes the path, yet its load is not whole and one error is shown. Missing and Unparseable fail
// at the root, so they show one error and announce nothing.
INSTANTIATE_TEST_SUITE_P(Files, DocumentOpen,
                         ::testing::Values(OpenCase{"Whole", "Pumps.vxcl", true, true},
                                           OpenCase{"Missing", "Absent.vxcl", false, false},
                                           OpenCase{"Unparseable", "Truncated.vxcl", false, false},
                                           OpenCase{"MissingInclude", "MissingInclude.vxcl", true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// A new document is an empty root that includes the system model.
TEST(DocumentNew, LoadsTheSystemModelIncludeAndTellsOfItself)
{
    ScriptedPrompt prompt;
    CapturedErrors errors;
    LibraryDocument document;
    std::vector<LibraryDocument*> changes;
    QObject::connect(&document, &LibraryDocument::documentChanged, [&](LibraryDocument* d) { changes.push_back(d); });

    document.New();

    EXPECT_EQ(changes, std::vector<LibraryDocument*>{&document});
    const COMVXClassLibrary* root = document.GetClassStore().GetRootLibrary();
    // Stops the test unless there is exactly one include, since the next line reads the first.
    ASSERT_EQ(root->Includes.size(), 1u);
    EXPECT_EQ(root->Includes[0]->FileName.view(), L"SystemModel.vxcs");
    // Adding the system include is part of making the document and must not count as a change by
    // the user.
    EXPECT_FALSE(document.IsModified());
}

class AddInclude : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(document.Open(files.Path("Pumps.vxcl")));
        // Connected after Open, so the list holds just the hints that the include command causes.
        QObject::connect(&document, &LibraryDocument::updateHint,
                         [this](const UpdateHint& hint, QObject*) { hints.push_back(hint.number); });
    }

    PumpFiles files;
    ScriptedPrompt prompt;
    CapturedErrors errors;
    LibraryDocument document;
    std::vector<int> hints;
};

TEST_F(AddInclude, ACancelledChoiceChangesNothing)
{
    // Cancelling is not a failure: the command answers true here and when the creation is
    // declined, and false when the include could not be added.
    EXPECT_TRUE(document.OnAddInclude());

    EXPECT_EQ(prompt.chosenFilters,
              std::vector<std::wstring>{L"Class Library Includes (*.vxci);;Class Stores (*.vxcs)"});
    // The root and the one include it came with.
    EXPECT_EQ(document.GetClassStore().GetLibraries().size(), 2u);
    EXPECT_TRUE(hints.empty());
}

// A name that does not exist yet is made beside the root, empty, once the
// user has confirmed it.
TEST_F(AddInclude, ANewIncludeIsMadeAddedAndTheViewsRefreshed)
{
    prompt.files = {files.Path("Valves.vxci")};
    prompt.answers = {PromptAnswer::Yes};

    EXPECT_TRUE(document.OnAddInclude());

    EXPECT_EQ(document.GetClassStore().GetLibraries().size(), 3u);
    EXPECT_TRUE(std::filesystem::exists(files.File("Valves.vxci")));
    EXPECT_EQ(hints, std::vector<int>{LibraryDocument::PlainUpdate});
    EXPECT_EQ(prompt.waitDepth, 0);
    ASSERT_EQ(prompt.asked.size(), 1u);
    EXPECT_EQ(prompt.asked[0].text,
              L"The include " + files.Path("Valves.vxci") + L" does not exist yet.\nDo you want to create it?");
    EXPECT_EQ(prompt.asked[0].caption, L"Add Existing or New Include");
    EXPECT_EQ(prompt.asked[0].buttons, PromptButtons::YesNo);
}

// No, which is also the answer of a run without a user, makes nothing.
TEST_F(AddInclude, ANewIncludeDeclinedChangesNothing)
{
    prompt.files = {files.Path("Valves.vxci")};
    prompt.answers = {PromptAnswer::No};
    // Taken before the command, to show that declining leaves the root's file as it was, not
    // merely its flag.
    const std::string root = ReadBytes(files.File("Pumps.vxcl"));

    EXPECT_TRUE(document.OnAddInclude());

    EXPECT_FALSE(std::filesystem::exists(files.File("Valves.vxci")));
    EXPECT_EQ(document.GetClassStore().GetLibraries().size(), 2u);
    EXPECT_FALSE(document.IsModified());
    EXPECT_TRUE(hints.empty());
    EXPECT_EQ(ReadBytes(files.File("Pumps.vxcl")), root);
    EXPECT_EQ(HeadlessAnswer(PromptButtons::YesNo), PromptAnswer::No);
}

// An existing library is added without a question.
TEST_F(AddInclude, AnExistingLibraryIsAddedWithoutAQuestion)
{
    // The copy gets a name the store does not hold yet and must exist before the command runs, as
    // an absent file would bring up the question.
    std::filesystem::copy_file(files.File("PumpParts.vxci"), files.File("Seals.vxci"));
    prompt.files = {files.Path("Seals.vxci")};

    EXPECT_TRUE(document.OnAddInclude());

    EXPECT_TRUE(prompt.asked.empty());
    EXPECT_EQ(document.GetClassStore().GetLibraries().size(), 3u);
    EXPECT_EQ(hints, std::vector<int>{LibraryDocument::PlainUpdate});
}

TEST_F(AddInclude, AFailureIsShownInAWarningWithItsDescription)
{
    // The folder named missing does not exist, so the file cannot be created even after the Yes.
    prompt.files = {files.Path("missing/Valves.vxci")};
    prompt.answers = {PromptAnswer::Yes};

    EXPECT_FALSE(document.OnAddInclude());

    // One answer for two boxes: Yes goes to the question, and the warning needs none. The assert
    // also protects the index below.
    ASSERT_EQ(prompt.asked.size(), 2u) << "the new-include question, then the failure";
    const AskedMessage& failure = prompt.asked[1];
    EXPECT_FALSE(failure.text.empty());
    EXPECT_EQ(failure.text.find(L"<VXError"), std::wstring::npos) << "the description, not the chain";
    EXPECT_TRUE(hints.empty());
    EXPECT_EQ(document.GetClassStore().GetLibraries().size(), 2u);
}

// Hints 1 and 2 carry the view that made the change, so that it can skip
// them; a locate request reaches every view, with the item or the location.
TEST(UpdateHints, CarryKindItemAndSender)
{
    LibraryDocument document;
    // A bare QObject is enough, because the sender is passed through and compared by address.
    QObject view;
    COMVXClassLibrary* item = document.GetClassStore().GetRootLibrary();
    const CLocationObject location{ItemAttribute, L"Pump", L"Seal", 0};
    std::vector<std::tuple<UpdateHint, QObject*>> hints;
    QObject::connect(&document, &LibraryDocument::updateHint,
                     [&](const UpdateHint& hint, QObject* sender) { hints.emplace_back(hint, sender); });

    document.UpdateAllViews();
    document.UpdateViewsItemChanged(3, item, &view);
    document.UpdateViewsItemsAddedRemoved(4, item, nullptr);
    document.UpdateViewsLocateItem(5, item);
    document.UpdateViewsLocateItem(2, location);

    // Each entry pairs a hint with its sender. UpdateViewsItemChanged(3, item, &view) becomes
    // number ItemChanged, kind 3, the item, no location, and the view as sender. The two locate
    // requests fill either the item or the location and leave the other empty, and both go out
    // with a null sender, so no view takes them for its own.
    const std::vector<std::tuple<UpdateHint, QObject*>> expected{
        {{UpdateHint::PlainUpdate, 0, {}, std::nullopt}, nullptr},
        {{UpdateHint::ItemChanged, 3, item, std::nullopt}, &view},
        {{UpdateHint::ItemsAddedRemoved, 4, item, std::nullopt}, nullptr},
        {{UpdateHint::LocateItem, 5, item, std::nullopt}, nullptr},
        {{UpdateHint::LocateItem, 2, {}, location}, nullptr}};
    EXPECT_EQ(hints, expected);
}

} // namespace
