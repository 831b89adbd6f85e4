/*
 * Shows a library's header in edit controls and writes it back on OK. The values travel as one
 * LibraryGeneralFields: read from the library, put into the controls, gathered from them again
 * and, if every text can be stored, assigned to the library. The name also goes to the sheet at
 * each change, as OK depends on it. The current revision and the two status boxes are for display
 * only.
 */
#include "dialogs/librarydlggeneralpage.h"

#include "dialogs/librarydlg.h"
#include "dialogs/multilineedit.h"
#include "objectmodel/omvxclasslibrary.h"
#include "shell/controlid.h"
#include "shell/qstringwide.h"
#include "shell/threadrefusal.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace {

// Returns the control with its own type, so creating, numbering and storing it fit in one
// statement.
template <class Control>
Control* LibraryGeneralControl(Control* control, int id)
{
    SetControlId(*control, id);
    return control;
}

} // namespace

CLibraryPropPage::CLibraryPropPage(COMVXClassLibrary& library, CLibraryDlg& sheet) : library_(library), sheet_(sheet)
{
    // The order matters: the controls must exist before they are filled, and the name is connected
    // only after filling, so that setting the text does not reach the sheet by signal.
    BuildControls();
    const LibraryGeneralFields fields = ReadGeneralFields(library_);
    ShowFields(fields);
    if (fields.readOnly) {
        for (QWidget* edit : {static_cast<QWidget*>(name_), static_cast<QWidget*>(author_),
                              static_cast<QWidget*>(description_), static_cast<QWidget*>(organisation_),
                              static_cast<QWidget*>(path_)}) {
            edit->setEnabled(false);
        }
    }
    connect(name_, &QLineEdit::textChanged, &sheet_, &CLibraryDlg::CheckName);
    // The text set above sent no signal to the sheet, so the first check is made by hand. Without
    // it the sheet would hold an empty name, and a reopened revision would leave OK disabled.
    sheet_.CheckName(name_->text());
}

void CLibraryPropPage::BuildControls()
{
    name_ = LibraryGeneralControl(new QLineEdit, 1008);
    path_ = LibraryGeneralControl(new QLineEdit, 1014);
    // The path can be selected and copied but not typed over; OK does not write it either.
    path_->setReadOnly(true);
    description_ = LibraryGeneralControl(NewMultiLineEdit(), 1009);
    author_ = LibraryGeneralControl(new QLineEdit, 1012);
    organisation_ = LibraryGeneralControl(new QLineEdit, 1013);
    auto* header = new QFormLayout;
    header->addRow(QStringLiteral("Name:"), name_);
    header->addRow(QStringLiteral("Path:"), path_);
    header->addRow(QStringLiteral("&Description:"), description_);
    header->addRow(QStringLiteral("&Author:"), author_);
    header->addRow(QStringLiteral("&Organisation:"), organisation_);

    auto* current = new QGroupBox(QStringLiteral("Current Revision"));
    auto* currentLayout = new QFormLayout(current);
    revisionLabel_ = LibraryGeneralControl(new QLineEdit, 1140);
    revisionName_ = LibraryGeneralControl(new QLineEdit, 1153);
    revisionLabel_->setEnabled(false);
    revisionName_->setEnabled(false);
    currentLayout->addRow(QStringLiteral("Label:"), revisionLabel_);
    currentLayout->addRow(QStringLiteral("Name:"), revisionName_);

    auto* status = new QGroupBox(QStringLiteral("Status"));
    auto* statusLayout = new QVBoxLayout(status);
    readOnly_ = LibraryGeneralControl(new QCheckBox(QStringLiteral("&Read Only")), 1002);
    refOnly_ = LibraryGeneralControl(new QCheckBox(QStringLiteral("&Ref Only")), 1004);
    // The boxes mirror the library's state and cannot be clicked, so OK has nothing to write back
    // from them.
    readOnly_->setEnabled(false);
    refOnly_->setEnabled(false);
    statusLayout->addWidget(readOnly_);
    statusLayout->addWidget(refOnly_);

    auto* groups = new QHBoxLayout;
    groups->addWidget(current, 1);
    groups->addWidget(status);
    auto* layout = new QVBoxLayout(this);
    // The controls were made without a parent. Adding their layouts to the page's own layout makes
    // them children of the page or of its group boxes, which then delete them.
    layout->addLayout(header);
    layout->addLayout(groups);
}

void CLibraryPropPage::ShowFields(const LibraryGeneralFields& fields)
{
    name_->setText(ToQString(fields.name));
    path_->setText(ToQString(fields.path));
    description_->setPlainText(ToQString(fields.description));
    author_->setText(ToQString(fields.author));
    organisation_->setText(ToQString(fields.organisation));
    revisionLabel_->setText(ToQString(fields.revisionLabel));
    revisionName_->setText(ToQString(fields.revisionName));
    readOnly_->setChecked(fields.readOnly);
    refOnly_->setChecked(fields.compiled);
}

// Gathers every field, including those OK does not write. The designated initialisers must keep
// the order in which the struct declares its members.
LibraryGeneralFields CLibraryPropPage::ControlFields() const
{
    return {
        .name = ToWide(name_->text()),
        .path = ToWide(path_->text()),
        .description = ToWide(description_->toPlainText()),
        .author = ToWide(author_->text()),
        .organisation = ToWide(organisation_->text()),
        .revisionLabel = ToWide(revisionLabel_->text()),
        .revisionName = ToWide(revisionName_->text()),
        .readOnly = readOnly_->isChecked(),
        .compiled = refOnly_->isChecked(),
    };
}

bool CLibraryPropPage::OnOK()
{
    const LibraryGeneralFields fields = ControlFields();
    // Checked for all fields before the first one is written, so a refusal cannot leave the
    // library half changed.
    if (RefuseUnstorableGeneralFields(fields)) {
        ShowThreadRefusal(this);
        return false;
    }
    WriteGeneralFields(fields, library_);
    ConfirmLibraryChange(library_);
    return true;
}

void CLibraryPropPage::ShowCurrentRevision()
{
    // Only the two revision texts of this local are filled and shown. Going through ShowFields
    // instead would overwrite header text that the user has typed but not yet confirmed.
    LibraryGeneralFields fields;
    ReadCurrentRevision(library_, fields);
    revisionLabel_->setText(ToQString(fields.revisionLabel));
    revisionName_->setText(ToQString(fields.revisionName));
}
