/*
 * Checks the decisions behind the library sheet and the revision details dialog without creating a
 * window. Some tests read an opened library set, since read-only state depends on the root's first
 * revision and on the file itself; others build libraries and revisions in memory. The first
 * revision in the list is the current one throughout: it is shown in the general fields, it alone
 * can be closed or reopened, and new revisions go in ahead of it. Changes are checked together
 * with the modified mark that they must leave.
 */
#include "dialogs/librarydlgtestsupport.h"

#include "dialogs/librarydlgrules.h"
#include "dialogs/revisiondetailsrules.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

using libdlgtest::LibrarySet;

class LibraryDlgRules : public ::testing::Test {
protected:
    LibrarySet set;
};

TEST_F(LibraryDlgRules, TheGeneralFieldsShowTheHeaderTheCurrentRevisionAndTheState)
{
    ASSERT_TRUE(set.Open("Plant.vxcl"));
    const LibraryGeneralFields root = ReadGeneralFields(set.Root());
    EXPECT_EQ(root.name, L"Plant");
    EXPECT_EQ(root.path, set.folder.WideFile("Plant.vxcl"));
    EXPECT_EQ(root.author, L"Process Group");
    EXPECT_EQ(root.revisionLabel, L"R1");
    EXPECT_EQ(root.revisionName, L"First issue");
    EXPECT_FALSE(root.readOnly);
    EXPECT_FALSE(root.compiled);
    const LibraryGeneralFields include = ReadGeneralFields(set.Include());
    EXPECT_EQ(include.name, L"Parts");
    // An include without a current revision gives empty texts, and the missing revision does not
    // make it read-only.
    EXPECT_EQ(include.revisionLabel, L"");
    EXPECT_FALSE(include.readOnly);
}

TEST_F(LibraryDlgRules, AClosedFirstRevisionOfTheRootMakesEveryLibraryReadOnly)
{
    ASSERT_TRUE(set.Open("Closed.vxcl"));
    EXPECT_TRUE(ReadGeneralFields(set.Root()).readOnly);
    // The closed revision belongs to the root, yet the include is read-only too, because the state
    // is taken from the root.
    EXPECT_TRUE(ReadGeneralFields(set.Include()).readOnly);
    EXPECT_EQ(LibraryDlgCaption(true), L"Library Properties [Read Only]");
    EXPECT_EQ(LibraryDlgCaption(false), L"Library Properties");
    EXPECT_FALSE(IsRevisionDialogWritable(set.Include())) << "the root decides";
}

TEST(LibraryDlgOk, OkNeedsAnEditableLibraryWithAName)
{
    struct Case {
        bool readOnly;
        const wchar_t* name;
        bool enabled;
    };
    // The last case shows that the name is not trimmed: a single space counts as a name and
    // enables OK.
    for (const Case& c : {Case{false, L"Plant", true}, Case{false, L"", false}, Case{true, L"Plant", false},
                          Case{true, L"", false}, Case{false, L" ", true}}) {
        EXPECT_EQ(IsLibraryDlgOkEnabled(c.readOnly, c.name), c.enabled) << c.readOnly << " '" << c.name << "'";
    }
}

TEST_F(LibraryDlgRules, TheRevisionsPageBelongsToTheRootAndToCompiledStores)
{
    ASSERT_TRUE(set.Open("Plant.vxcl"));
    EXPECT_TRUE(HasRevisionsPage(set.Root()));
    EXPECT_FALSE(HasRevisionsPage(set.Include()));
    COMVXClassLibrary compiled;
    // Nothing is loaded from disk: a path is all this library is given, and that suffices for the
    // page. The capital extension must count like a small one.
    compiled.SetPath(L"/data/Engineering.VXCS");
    EXPECT_TRUE(HasRevisionsPage(compiled));
}

// Close and Reopen tell "Open" and "" apart from a Status never set, which
// opens: a fresh revision takes two clicks to close.
TEST(LibraryDlgRevisionStatus, TheFirstRevisionClosesFromOpenOrEmptyAndOpensFromAnythingElse)
{
    struct Case {
        // Optional, because a Status that was never set must be kept apart from an empty one: the
        // first opens, the second closes.
        std::optional<std::wstring> status;
        const wchar_t* after;
        const wchar_t* button;
    };
    // The match is exact, so "OPEN" and "closed" count as unknown states and become "Open". The
    // button text names the next action, not the state: after closing, it offers to reopen.
    const Case cases[] = {
        {L"Open", L"Closed", kReopenRevisionText},  {L"", L"Closed", kReopenRevisionText},
        {std::nullopt, L"Open", kCloseRevisionText}, {L"Closed", L"Open", kCloseRevisionText},
        {L"closed", L"Open", kCloseRevisionText},   {L"OPEN", L"Open", kCloseRevisionText},
        {L"Released", L"Open", kCloseRevisionText},
    };
    for (const Case& c : cases) {
        COMVXClassLibrary library;
        // This reference is still used after the second AddRevision, which works because the list
        // holds pointers, so growing it does not move the revisions.
        COMRevision& first = library.AddRevision();
        if (c.status) first.Status = OwnedString(std::wstring_view(*c.status));
        library.AddRevision().Status = OwnedString(L"Open");
        const std::string name = c.status ? std::string(c.status->begin(), c.status->end()) : "(null)";
        EXPECT_EQ(ToggleFirstRevision(library), std::wstring(c.button)) << name;
        EXPECT_EQ(first.Status.view(), c.after) << name;
        EXPECT_EQ(library.Revisions[1]->Status.view(), L"Open") << name << ": only the first changes";
        EXPECT_TRUE(library.IsModified()) << name;
    }
    // With no revision there is nothing to toggle, so no button text comes back and the library is
    // not marked as modified.
    COMVXClassLibrary none;
    EXPECT_EQ(ToggleFirstRevision(none), std::nullopt);
    EXPECT_FALSE(none.IsModified());
}

TEST_F(LibraryDlgRules, TheButtonsFollowTheSelectedRow)
{
    ASSERT_TRUE(set.Open("Closed.vxcl"));
    COMVXClassLibrary& root = set.Root();
    root.AddRevision().Status = OwnedString(L"Closed");
    struct Case {
        int row;
        RevisionButtons buttons;
    };
    // Two revisions are present, so -1 and 2 lie just outside the list and get neither button. Row
    // 0 gets both and row 1 only one of them. Row 1 is closed as well but keeps the Close text, as
    // only the first row can offer to reopen.
    for (const Case& c : {Case{-1, {false, false, kCloseRevisionText}}, Case{0, {true, true, kReopenRevisionText}},
                          Case{1, {true, false, kCloseRevisionText}}, Case{2, {false, false, kCloseRevisionText}}}) {
        EXPECT_EQ(RevisionButtonsFor(root, c.row), c.buttons) << c.row;
    }
    root.Revisions.front()->Status = OwnedString(L"Open");
    EXPECT_EQ(RevisionButtonsFor(root, 0), (RevisionButtons{true, true, kCloseRevisionText}));
}

TEST_F(LibraryDlgRules, ANewRevisionBecomesTheCurrentOneAndMarksTheLibraryModified)
{
    ASSERT_TRUE(set.Open("Plant.vxcl"));
    auto revision = std::make_unique<COMRevision>();
    revision->Label = OwnedString(L"R2");
    // The list takes over ownership, so the local pointer is empty after this call.
    InsertFirstRevision(set.Root(), std::move(revision));
    EXPECT_EQ(RevisionRows(set.Root()),
              (std::vector<RevisionRow>{{L"R2", L"", L""}, {L"R1", L"First issue", L"Issued for design."}}));
    EXPECT_TRUE(set.Root().IsModified());
    EXPECT_TRUE(set.document.IsModified());
}

TEST_F(LibraryDlgRules, ARevisionCannotBeAddedToAReadOnlyFile)
{
    ASSERT_TRUE(set.Open("Plant.vxcl"));
    EXPECT_TRUE(IsNewRevisionEnabled(set.Root()));
    // The library stays open while its file changes, so the answer has to come from the file's
    // present permissions and not from what was found on opening.
    set.MakeReadOnly("Plant.vxcl");
    EXPECT_FALSE(IsNewRevisionEnabled(set.Root()));
}

// An empty field leaves a text that was never set unset, so an untouched
// header or revision is saved as it was read.
TEST(LibraryDlgFields, EmptyTextsKeepUnsetFieldsUnset)
{
    COMVXClassLibrary library;
    library.Author = OwnedString(L"Someone");
    LibraryGeneralFields fields;
    fields.name = L"Plant";
    fields.organisation = L"Brenmark";
    // Three outcomes for a text: Name is filled in; Comments was unset and stays so; Author held
    // "Someone" and gets an empty field, so it becomes empty but not unset, which keeps the user's
    // deletion.
    WriteGeneralFields(fields, library);
    EXPECT_EQ(library.Name.view(), L"Plant");
    EXPECT_TRUE(library.Comments.IsNull());
    EXPECT_FALSE(library.Author.IsNull());
    EXPECT_TRUE(library.Author.IsEmpty());
    EXPECT_EQ(library.Company.view(), L"Brenmark");

    COMRevision revision;
    revision.Note = OwnedString(L"old");
    WriteRevisionFields({.label = L"R2", .name = L"", .description = L"d", .note = L"", .mappingFile = L"/m.txt"},
                        revision);
    // Reading gives an empty text for both an unset and an emptied field, so this comparison
    // cannot tell Name from Note; the IsNull checks below do.
    EXPECT_EQ(ReadRevisionFields(revision),
              (RevisionDetailsFields{L"R2", L"", L"d", L"", L"/m.txt"}));
    EXPECT_TRUE(revision.Name.IsNull());
    EXPECT_FALSE(revision.Note.IsNull());
}

TEST(RevisionDetailsRules, TheControlsStartByNewnessAndWhetherTheStoreMayChange)
{
    struct Case {
        bool isNew;
        bool writable;
        RevisionDetailsControls controls;
    };
    // Without permission to write, all three values are false, new revision or not. With it, a new
    // revision starts with the first two off, while an existing one has all three on.
    for (const Case& c : {Case{false, true, {true, true, true}}, Case{true, true, {false, false, true}},
                          Case{false, false, {false, false, false}}, Case{true, false, {false, false, false}}}) {
        EXPECT_EQ(InitialRevisionDetailsControls(c.isNew, c.writable), c.controls) << c.isNew << c.writable;
    }
    EXPECT_FALSE(IsNewRevisionOkEnabled(true, L""));
    EXPECT_TRUE(IsNewRevisionOkEnabled(true, L"R2"));
    // Both conditions are needed: a label does not help when the first argument is false.
    EXPECT_FALSE(IsNewRevisionOkEnabled(false, L"R2"));
}

} // namespace
