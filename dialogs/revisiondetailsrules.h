#pragma once

#include <string>
#include <string_view>

class COMRevision;
class COMVXClassLibrary;

// What the revision details dialog decides, apart from its widgets.

inline constexpr wchar_t kRevisionDetailsCaption[] = L"Revision Details";
inline constexpr wchar_t kMappingFileBrowseTitle[] = L"Browse";
inline constexpr wchar_t kMappingFileBrowseFilter[] = L"Text Files (*.txt);;All Files (*)";

// The dialog's fields, one per text of the revision but its Status.
struct RevisionDetailsFields {
    std::wstring label;
    std::wstring name;
    std::wstring description;
    std::wstring note;
    std::wstring mappingFile;
    friend bool operator==(const RevisionDetailsFields&, const RevisionDetailsFields&) = default;
};

RevisionDetailsFields ReadRevisionFields(const COMRevision& revision);
// True, with the reason on the thread, when one of the five fields holds a
// character that a library file cannot hold: nothing is written.
bool RefuseUnstorableRevisionFields(const RevisionDetailsFields& fields);
// OK: the five fields into the revision.
void WriteRevisionFields(const RevisionDetailsFields& fields, COMRevision& revision);

// Revisions may change while the root library of the library's store may be
// edited.
bool IsRevisionDialogWritable(const COMVXClassLibrary& library);

// How the controls start.
struct RevisionDetailsControls {
    // An existing revision keeps its Label.
    bool labelReadOnly = false;
    bool okEnabled = false;
    // The texts and the mapping file browse.
    bool editsEnabled = false;
    friend bool operator==(const RevisionDetailsControls&, const RevisionDetailsControls&) = default;
};

RevisionDetailsControls InitialRevisionDetailsControls(bool isNew, bool writable);
// A new revision is confirmed only with a Label.
bool IsNewRevisionOkEnabled(bool writable, std::wstring_view label);
