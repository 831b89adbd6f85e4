/*
 * Shows a path field with a browse button and an overwrite box, and turns them into a choice when
 * OK is pressed. The constructor builds the controls at fixed places; the resizer joins in only
 * when the dialog is shown, and accept fills the choice before the dialog closes.
 */
#include "dialogs/mergelibrarydlg.h"

#include "dialogs/mergelibraryrules.h"
#include "shell/programicon.h"
#include "shell/qstringwide.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>

CMergeLibrary::CMergeLibrary(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Merge Library"));
    setWindowIcon(ProgramIcon());
    BuildControls();
    resize(DialogUnitsToPixels(300, 80, fontMetrics()));
}

void CMergeLibrary::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // The member flag is passed along because a dialog can be shown more than once, while
    // attaching belongs to the first show.
    AttachResizerOnFirstShow(resizer_, *this, kMergeLibraryAnchors, resizerAttached_);
}

void CMergeLibrary::BuildControls()
{
    PlaceControl(*new QLabel(QStringLiteral("Class Library:"), this), kImportLibraryLabel, {7, 9, 55, 8});
    path_ = new QLineEdit(this);
    PlaceControl(*path_, kMergePathEdit, {64, 7, 176, 14});
    AddBrowseButton(*this, kImportLibraryBrowse, {245, 7, 48, 14}, *path_, kMergeLibraryBrowse);

    overwrite_ = new QCheckBox(QStringLiteral("Overwrite existing values e.g. Changes to descriptions etc"), this);
    PlaceControl(*overwrite_, kMergeOverwrite, {40, 28, 253, 10});

    AddOkCancelButtons(*this, {188, 59, 50, 14}, {243, 59, 50, 14});
}

void CMergeLibrary::accept()
{
    // Stored before the base call ends exec, so a caller finds the choice ready.
    choice_ = MergeChoiceOf(ToWide(path_->text()), overwrite_->isChecked());
    QDialog::accept();
}
