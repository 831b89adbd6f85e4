/*
 * Copies the five texts between a revision and the dialog's own set of strings, and works out from
 * the library's lock and from whether the revision is new what the dialog lets the user do.
 */
#include "dialogs/revisiondetailsrules.h"

#include "classstore/unstorabletextrefusal.h"
#include "dialogs/librarydlgrules.h"
#include "objectmodel/omvxclasslibrary.h"

RevisionDetailsFields ReadRevisionFields(const COMRevision& revision)
{
    return {
        .label = std::wstring(revision.Label.view()),
        .name = std::wstring(revision.Name.view()),
        .description = std::wstring(revision.Description.view()),
        .note = std::wstring(revision.Note.view()),
        .mappingFile = std::wstring(revision.MappingFile.view()),
    };
}

bool RefuseUnstorableRevisionFields(const RevisionDetailsFields& fields)
{
    return RefuseUnstorableText({fields.label, fields.name, fields.description, fields.note, fields.mappingFile});
}

// Checks nothing itself: the caller first needs a false from RefuseUnstorableRevisionFields for
// the same fields.
void WriteRevisionFields(const RevisionDetailsFields& fields, COMRevision& revision)
{
    AssignFieldText(revision.Label, fields.label);
    AssignFieldText(revision.Name, fields.name);
    AssignFieldText(revision.Description, fields.description);
    AssignFieldText(revision.Note, fields.note);
    AssignFieldText(revision.MappingFile, fields.mappingFile);
}

bool IsRevisionDialogWritable(const COMVXClassLibrary& library)
{
    // Without a store, or with a store that has no root library, the library's own lock decides.
    const COMVXClassLibrary* root = library.ClassStore != nullptr ? library.ClassStore->GetRootLibrary() : nullptr;
    return !(root != nullptr ? root : &library)->IsReadOnly();
}

RevisionDetailsControls InitialRevisionDetailsControls(bool isNew, bool writable)
{
    // New and writable gives edits on but OK off until a Label is there; existing and writable
    // gives edits and OK on with the Label read-only; not writable turns edits and OK off.
    return {.labelReadOnly = !isNew && writable, .okEnabled = !isNew && writable, .editsEnabled = writable};
}

bool IsNewRevisionOkEnabled(bool writable, std::wstring_view label) { return writable && !label.empty(); }
