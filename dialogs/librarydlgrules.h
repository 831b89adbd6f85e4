#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class COMRevision;
class COMVXClassLibrary;
class OwnedString;

// What the library properties sheet decides, apart from its widgets.

inline constexpr wchar_t kLibraryDlgCaption[] = L"Library Properties";
inline constexpr wchar_t kLibraryDlgReadOnlySuffix[] = L" [Read Only]";
inline constexpr wchar_t kCloseRevisionText[] = L"Close Revision";
inline constexpr wchar_t kReopenRevisionText[] = L"Reopen Revision";

// The General page's fields.
struct LibraryGeneralFields {
    std::wstring name;
    std::wstring path;
    std::wstring description;
    std::wstring author;
    std::wstring organisation;
    // The current (first) revision's; empty without revisions.
    std::wstring revisionLabel;
    std::wstring revisionName;
    bool readOnly = false;
    bool compiled = false;
};

LibraryGeneralFields ReadGeneralFields(const COMVXClassLibrary& library);
// Puts the current revision's Label and Name into the fields.
void ReadCurrentRevision(const COMVXClassLibrary& library, LibraryGeneralFields& fields);

// The sheet's caption: a read-only library says so.
std::wstring LibraryDlgCaption(bool readOnly);
// The name check: OK only for a library that may be edited and has a name.
bool IsLibraryDlgOkEnabled(bool readOnly, std::wstring_view name);
// The Revisions page belongs to the root library of the store and to compiled
// class stores.
bool HasRevisionsPage(const COMVXClassLibrary& library);

// Sets the text unless it is already there: an empty text leaves a field that
// was never set unset, so an untouched header is saved as it was read.
void AssignFieldText(OwnedString& field, std::wstring_view text);
// True, with the reason on the thread, when a field that General OK writes
// holds a character that a library file cannot hold: nothing is written.
bool RefuseUnstorableGeneralFields(const LibraryGeneralFields& fields);
// General OK: Name, Comments, Author and Company from the fields.
void WriteGeneralFields(const LibraryGeneralFields& fields, COMVXClassLibrary& library);
// A page's OK: a read-only file is warned about (its change cannot be saved
// yet), and the library is marked modified even when nothing changed.
void ConfirmLibraryChange(COMVXClassLibrary& library);
// A revision changed: it lives in the library, so the library is modified
// from now on, whether or not the sheet ends with OK.
void MarkRevisionChanged(COMVXClassLibrary& library);

// One row of the revision list.
struct RevisionRow {
    std::wstring label;
    std::wstring displayName;
    std::wstring description;
    friend bool operator==(const RevisionRow&, const RevisionRow&) = default;
};

RevisionRow RevisionRowOf(const COMRevision& revision);
std::vector<RevisionRow> RevisionRows(const COMVXClassLibrary& library);

// The buttons of the Revisions page for the selected row (none: -1).
struct RevisionButtons {
    bool detailsEnabled = false;
    bool closeEnabled = false;
    const wchar_t* closeText = kCloseRevisionText;
    friend bool operator==(const RevisionButtons&, const RevisionButtons&) = default;
};

RevisionButtons RevisionButtonsFor(const COMVXClassLibrary& library, int selectedRow);
// A revision cannot be added to a library whose file may not be written.
bool IsNewRevisionEnabled(const COMVXClassLibrary& library);
// Close or reopen the first revision: "Open" or "" closes it, anything else
// (a Status never set too) opens it. The text the button reads afterwards,
// or none without revisions.
std::optional<std::wstring> ToggleFirstRevision(COMVXClassLibrary& library);
// New Revision confirmed: the revision becomes the first, the current one.
COMRevision& InsertFirstRevision(COMVXClassLibrary& library, std::unique_ptr<COMRevision> revision);
