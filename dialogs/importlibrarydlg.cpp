/*
 * Asks for a library path and a units path and hands both on as typed. The constructor builds and
 * sizes the controls, the first showing attaches the resizer, and accept copies the texts into the
 * choice before the dialog closes.
 */
#include "dialogs/importlibrarydlg.h"

#include "dialogs/importlibraryrules.h"
#include "shell/programicon.h"
#include "shell/qstringwide.h"

#include <QLabel>
#include <QLineEdit>

CImport121Library::CImport121Library(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Import 12.1 Class Library"));
    setWindowIcon(ProgramIcon());
    BuildControls();
    // In dialog units: Cancel ends at 243 + 50 = 293 across and 59 + 14 = 73 down, which leaves a
    // margin of 7 at the right and the bottom.
    resize(DialogUnitsToPixels(300, 80, fontMetrics()));
}

void CImport121Library::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // A show event comes again after each hide; resizerAttached_ keeps the anchors from being set
    // twice.
    AttachResizerOnFirstShow(resizer_, *this, kImportLibraryAnchors, resizerAttached_);
}

void CImport121Library::BuildControls()
{
    PlaceControl(*new QLabel(QStringLiteral("Class Library:"), this), kImportLibraryLabel, {7, 9, 55, 8});
    libraryPath_ = new QLineEdit(this);
    PlaceControl(*libraryPath_, kImportLibraryEdit, {64, 7, 176, 14});
    AddBrowseButton(*this, kImportLibraryBrowse, {245, 7, 48, 14}, *libraryPath_, kLegacyLibraryBrowse);

    PlaceControl(*new QLabel(QStringLiteral("UOM File:"), this), kImportUomLabel, {7, 29, 55, 8});
    uomPath_ = new QLineEdit(this);
    PlaceControl(*uomPath_, kImportUomEdit, {64, 27, 176, 14});
    AddBrowseButton(*this, kImportUomBrowse, {245, 27, 48, 14}, *uomPath_, kLegacyUomBrowse);

    AddOkCancelButtons(*this, {188, 59, 50, 14}, {243, 59, 50, 14});
}

void CImport121Library::accept()
{
    choice_ = ImportChoiceOf(ToWide(libraryPath_->text()), ToWide(uomPath_->text()));
    QDialog::accept();
}
