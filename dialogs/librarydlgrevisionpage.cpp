/*
 * Lists a library's revisions and lets the user add one, close or reopen the first, and edit the
 * details of the selected one. Row n of the list stands for element n of the library's Revisions,
 * and every handler depends on that, so a change to one must be made at the same place in the
 * other. Changes go through the rule functions, which mark the library modified; the sheet is told
 * when the current revision or its open state changes.
 */
#include "dialogs/librarydlgrevisionpage.h"

#include "dialogs/librarydlg.h"
#include "dialogs/librarydlgrules.h"
#include "dialogs/revisiondetailsdlg.h"
#include "objectmodel/omvxclasslibrary.h"
#include "shell/controlid.h"
#include "shell/fontscaledpixels.h"
#include "shell/qstringwide.h"
#include "shell/rowtext.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <memory>

namespace {

// The item has no parent yet; the list owns it once it is inserted.
QTreeWidgetItem* LibraryRevisionItem(const RevisionRow& row)
{
    return new QTreeWidgetItem(
        QStringList{ToQString(row.label), ToQString(row.displayName), ToQString(RowText(row.description))});
}

// Fills the same three columns as LibraryRevisionItem, so a new column has to be added in both.
void ShowLibraryRevisionRow(QTreeWidgetItem& item, const RevisionRow& row)
{
    item.setText(0, ToQString(row.label));
    item.setText(1, ToQString(row.displayName));
    item.setText(2, ToQString(RowText(row.description)));
}

QPushButton* LibraryRevisionButton(const wchar_t* text, int id)
{
    auto* button = new QPushButton(ToQString(text));
    SetControlId(*button, id);
    return button;
}

} // namespace

CLibraryRevisionPage::CLibraryRevisionPage(COMVXClassLibrary& library, CLibraryDlg& sheet)
    : library_(library), sheet_(sheet)
{
    BuildControls();
    FillRows();
    // Filling the list selects nothing, so the two buttons that need a selection start disabled.
    // UpdateButtons takes over at the first selection.
    closeRevision_->setEnabled(false);
    details_->setEnabled(false);
    newRevision_->setEnabled(IsNewRevisionEnabled(library_));
}

void CLibraryRevisionPage::BuildControls()
{
    list_ = new QTreeWidget;
    SetControlId(*list_, 1141);
    list_->setHeaderLabels({QStringLiteral("Label"), QStringLiteral("Display Name"), QStringLiteral("Description")});
    SetFontScaledColumnWidth(*list_, 0, 75);
    SetFontScaledColumnWidth(*list_, 1, 150);
    SetFontScaledColumnWidth(*list_, 2, 150);
    list_->setRootIsDecorated(false);
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    list_->setAllColumnsShowFocus(true);

    newRevision_ = LibraryRevisionButton(L"New Revision", 1143);
    closeRevision_ = LibraryRevisionButton(kCloseRevisionText, 1138);
    details_ = LibraryRevisionButton(L"Details", 1154);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(newRevision_);
    buttons->addWidget(closeRevision_);
    buttons->addWidget(details_);
    buttons->addStretch();

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(list_);
    layout->addLayout(buttons);

    // Connected while the list is still empty. Activating a row, as by a double click or Enter,
    // opens the same dialog as Details.
    connect(list_, &QTreeWidget::itemSelectionChanged, this, &CLibraryRevisionPage::UpdateButtons);
    connect(list_, &QTreeWidget::itemActivated, this, &CLibraryRevisionPage::OnDetails);
    connect(newRevision_, &QPushButton::clicked, this, &CLibraryRevisionPage::OnNewRevision);
    connect(closeRevision_, &QPushButton::clicked, this, &CLibraryRevisionPage::OnCloseRevision);
    connect(details_, &QPushButton::clicked, this, &CLibraryRevisionPage::OnDetails);
}

void CLibraryRevisionPage::FillRows()
{
    for (const RevisionRow& row : RevisionRows(library_)) list_->addTopLevelItem(LibraryRevisionItem(row));
}

// The row is also the index into Revisions; -1 means that nothing is selected.
int CLibraryRevisionPage::SelectedRow() const
{
    const QList<QTreeWidgetItem*> selected = list_->selectedItems();
    return selected.isEmpty() ? -1 : list_->indexOfTopLevelItem(selected.front());
}

void CLibraryRevisionPage::UpdateButtons()
{
    const RevisionButtons buttons = RevisionButtonsFor(library_, SelectedRow());
    details_->setEnabled(buttons.detailsEnabled);
    closeRevision_->setEnabled(buttons.closeEnabled);
    closeRevision_->setText(ToQString(buttons.closeText));
}

void CLibraryRevisionPage::OnNewRevision()
{
    // The page owns the new revision while its dialog runs. A cancelled dialog returns below, and
    // the revision is deleted without having touched the library.
    auto revision = std::make_unique<COMRevision>();
    CRevisionDetailsDlg details(*revision, true, IsRevisionDialogWritable(library_), this);
    if (details.exec() != QDialog::Accepted) return;
    const COMRevision& inserted = InsertFirstRevision(library_, std::move(revision));
    // Inserted at row 0 because the revision went in at the front of Revisions.
    list_->insertTopLevelItem(0, LibraryRevisionItem(RevisionRowOf(inserted)));
    // Existing rows moved down by one: a selected row 0 is now row 1, and only the first revision
    // can be closed.
    closeRevision_->setEnabled(false);
    sheet_.OnCurrentRevisionChanged();
}

void CLibraryRevisionPage::OnCloseRevision()
{
    const std::optional<std::wstring> text = ToggleFirstRevision(library_);
    if (!text) return;
    closeRevision_->setText(ToQString(*text));
    // The button offers Close again, so the revision is now open and the sheet must look anew at
    // whether OK may be enabled.
    if (*text == kCloseRevisionText) sheet_.OnRevisionReopened();
}

void CLibraryRevisionPage::OnDetails()
{
    const int row = SelectedRow();
    // Guards the index below: activation and the button both lead here, and without a selection
    // the row is -1.
    if (row < 0) return;
    COMRevision& revision = *library_.Revisions[static_cast<std::size_t>(row)];
    CRevisionDetailsDlg details(revision, false, IsRevisionDialogWritable(library_), this);
    if (details.exec() != QDialog::Accepted) return;
    // Reached only when the dialog was accepted; a cancelled one neither marks the library nor
    // redraws the row.
    MarkRevisionChanged(library_);
    ShowLibraryRevisionRow(*list_->topLevelItem(row), RevisionRowOf(revision));
    // Row 0 is the current revision, whose label and name General shows as well.
    if (row == 0) sheet_.OnCurrentRevisionChanged();
}

void CLibraryRevisionPage::OnOK() { ConfirmLibraryChange(library_); }
