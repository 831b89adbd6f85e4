/*
 * Builds the library properties sheet and settles when OK may run. The pages report back to it:
 * General sends each change of the name, Revisions tells of a reopened or a new current revision,
 * and the sheet turns these into the state of OK or a refresh of General. On OK the General page
 * goes first and can keep the sheet open.
 */
#include "dialogs/librarydlg.h"

#include "dialogs/librarydlggeneralpage.h"
#include "dialogs/librarydlgrevisionpage.h"
#include "dialogs/librarydlgrules.h"
#include "objectmodel/omvxclasslibrary.h"
#include "shell/controlid.h"
#include "shell/qstringwide.h"

#include <QDialogButtonBox>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

CLibraryDlg::CLibraryDlg(COMVXClassLibrary& library, QWidget* parent) : QDialog(parent), library_(library)
{
    const bool readOnly = library_.IsReadOnly();
    setWindowTitle(ToQString(LibraryDlgCaption(readOnly)));

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    // Must be set before the General page is made, whose constructor already calls CheckName and
    // so uses this button.
    ok_ = buttons->button(QDialogButtonBox::Ok);
    SetControlId(*ok_, 1);
    SetControlId(*buttons->button(QDialogButtonBox::Cancel), 2);
    connect(buttons, &QDialogButtonBox::accepted, this, &CLibraryDlg::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &CLibraryDlg::reject);
    ok_->setEnabled(!readOnly);

    tabs_ = new QTabWidget;
    general_ = new CLibraryPropPage(library_, *this);
    tabs_->addTab(general_, QStringLiteral("General"));
    if (HasRevisionsPage(library_)) {
        revisions_ = new CLibraryRevisionPage(library_, *this);
        const int index = tabs_->addTab(revisions_, QStringLiteral("Revisions"));
        // Connected after both tabs are added, while General is current, so the flag turns true
        // only when Revisions is really opened.
        connect(tabs_, &QTabWidget::currentChanged, this, [this, index](int current) {
            if (current == index) revisionsShown_ = true;
        });
    }

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tabs_);
    layout->addWidget(buttons);
}

void CLibraryDlg::CheckName(const QString& name)
{
    name_ = name;
    if (!library_.IsReadOnly()) ok_->setEnabled(IsLibraryDlgOkEnabled(false, ToWide(name_)));
}

void CLibraryDlg::OnRevisionReopened()
{
    // Asked anew, since reopening may have changed the answer given when the sheet was built.
    const bool readOnly = library_.IsReadOnly();
    if (!readOnly) ok_->setEnabled(IsLibraryDlgOkEnabled(readOnly, ToWide(name_)));
}

void CLibraryDlg::OnCurrentRevisionChanged() { general_->ShowCurrentRevision(); }

void CLibraryDlg::accept()
{
    // Enter reaches the default button even while it is disabled.
    if (!ok_->isEnabled()) return;
    // A refusal leaves the sheet open with the entered text, and the Revisions page is not run.
    if (!general_->OnOK()) return;
    if (revisions_ != nullptr && revisionsShown_) revisions_->OnOK();
    QDialog::accept();
}
