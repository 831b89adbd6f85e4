/*
 * Moves data between a library and the properties sheet, and decides which of the sheet's controls
 * are enabled. The first element of Revisions counts as the current revision throughout: its label
 * and name are shown, it alone can be closed or reopened, and a new one is put before it. Reads
 * return copies, so the sheet can edit its fields freely until they are written back. Functions
 * that change revisions mark the library modified themselves, whereas WriteGeneralFields leaves
 * that to ConfirmLibraryChange.
 */
#include "dialogs/librarydlgrules.h"

#include "classstore/unstorabletextrefusal.h"
#include "objectmodel/omvxclasslibrary.h"

#include <string>

namespace {

constexpr std::wstring_view kLibraryDlgClosedStatus = L"Closed";
constexpr std::wstring_view kLibraryDlgOpenStatus = L"Open";

std::wstring LibraryDlgText(const OwnedString& text) { return std::wstring(text.view()); }

} // namespace

LibraryGeneralFields ReadGeneralFields(const COMVXClassLibrary& library)
{
    LibraryGeneralFields fields{
        .name = LibraryDlgText(library.Name),
        .path = LibraryDlgText(library.GetPath()),
        .description = LibraryDlgText(library.Comments),
        .author = LibraryDlgText(library.Author),
        .organisation = LibraryDlgText(library.Company),
        .revisionLabel = {},
        .revisionName = {},
        .readOnly = library.IsReadOnly(),
        .compiled = library.Compiled,
    };
    // Fills the two revision texts left empty above, through the function that also serves a later
    // refresh.
    ReadCurrentRevision(library, fields);
    return fields;
}

void ReadCurrentRevision(const COMVXClassLibrary& library, LibraryGeneralFields& fields)
{
    const COMRevision* current = library.Revisions.empty() ? nullptr : library.Revisions.front().get();
    // Both texts are assigned in either case, so values from an earlier read do not linger when
    // there is no revision.
    fields.revisionLabel = current != nullptr ? LibraryDlgText(current->Label) : std::wstring();
    fields.revisionName = current != nullptr ? LibraryDlgText(current->Name) : std::wstring();
}

std::wstring LibraryDlgCaption(bool readOnly)
{
    std::wstring caption = kLibraryDlgCaption;
    if (readOnly) caption += kLibraryDlgReadOnlySuffix;
    return caption;
}

bool IsLibraryDlgOkEnabled(bool readOnly, std::wstring_view name) { return !readOnly && !name.empty(); }

bool HasRevisionsPage(const COMVXClassLibrary& library) { return library.IsRoot() || library.Compiled; }

void AssignFieldText(OwnedString& field, std::wstring_view text)
{
    if (field.view() != text) field = OwnedString(text);
}

bool RefuseUnstorableGeneralFields(const LibraryGeneralFields& fields)
{
    // The path is left out because WriteGeneralFields does not write it.
    return RefuseUnstorableText({fields.name, fields.description, fields.author, fields.organisation});
}

void WriteGeneralFields(const LibraryGeneralFields& fields, COMVXClassLibrary& library)
{
    AssignFieldText(library.Name, fields.name);
    AssignFieldText(library.Comments, fields.description);
    AssignFieldText(library.Author, fields.author);
    AssignFieldText(library.Company, fields.organisation);
}

void ConfirmLibraryChange(COMVXClassLibrary& library)
{
    // The warning does not stop the change: the library is still marked modified below.
    if (library.IsFileReadOnly()) library.LogReadOnlyWarning();
    if (!library.IsModified()) library.SetModified(true);
}

void MarkRevisionChanged(COMVXClassLibrary& library)
{
    if (!library.IsModified()) library.SetModified(true);
}

RevisionRow RevisionRowOf(const COMRevision& revision)
{
    return {LibraryDlgText(revision.Label), LibraryDlgText(revision.Name), LibraryDlgText(revision.Description)};
}

std::vector<RevisionRow> RevisionRows(const COMVXClassLibrary& library)
{
    std::vector<RevisionRow> rows;
    for (const auto& revision : library.Revisions) rows.push_back(RevisionRowOf(*revision));
    return rows;
}

RevisionButtons RevisionButtonsFor(const COMVXClassLibrary& library, int selectedRow)
{
    const auto count = static_cast<int>(library.Revisions.size());
    // The default result has both buttons disabled and the text "Close Revision". With three
    // revisions, rows -1 and 3 end here, while row 2 gets Details but not Close.
    if (selectedRow < 0 || selectedRow >= count) return {};
    const bool first = selectedRow == 0;
    // The status is read for row 0 only; other rows keep the "Close Revision" text, with the
    // button disabled.
    const bool closed = first && library.Revisions.front()->Status.view() == kLibraryDlgClosedStatus;
    return {
        .detailsEnabled = true,
        .closeEnabled = first,
        .closeText = closed ? kReopenRevisionText : kCloseRevisionText,
    };
}

// Asks about the file alone, whereas OK depends on IsReadOnly, so the two buttons can differ for
// the same library.
bool IsNewRevisionEnabled(const COMVXClassLibrary& library) { return !library.IsFileReadOnly(); }

std::optional<std::wstring> ToggleFirstRevision(COMVXClassLibrary& library)
{
    if (library.Revisions.empty()) return std::nullopt;
    // A reference, so the assignment below changes the revision itself.
    OwnedString& status = library.Revisions.front()->Status;
    // A Status never set is not "": it opens, as any unknown Status does.
    const bool closes = !status.IsNull() && (status.view() == kLibraryDlgOpenStatus || status.IsEmpty());
    status = OwnedString(closes ? kLibraryDlgClosedStatus : kLibraryDlgOpenStatus);
    MarkRevisionChanged(library);
    // The text names the next action, not the new state: a revision just closed gives "Reopen
    // Revision".
    return std::wstring(closes ? kReopenRevisionText : kCloseRevisionText);
}

COMRevision& InsertFirstRevision(COMVXClassLibrary& library, std::unique_ptr<COMRevision> revision)
{
    // The insert yields the place of the owning pointer, hence the double dereference. The
    // returned reference is to the revision itself, which stays put when the list later moves its
    // pointers, and is valid as long as the library keeps that revision.
    COMRevision& inserted = **library.Revisions.insert(library.Revisions.begin(), std::move(revision));
    MarkRevisionChanged(library);
    return inserted;
}
