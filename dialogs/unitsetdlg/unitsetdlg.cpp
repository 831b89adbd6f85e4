/*
 * Edits a unit set through a rules object that holds the name, the description and one row per
 * quantity type. The list shows those rows, and each list item remembers its row's index, because
 * sorting separates list positions from row numbers. Choosing a unit or copying another set
 * changes the rows and then refreshes the list. The name and description are read from their
 * controls only in accept, where Commit writes everything to the model.
 */
#include "dialogs/unitsetdlg/unitsetdlg.h"

#include "dialogs/itemdialog/itemdialogrules.h"
#include "dialogs/itemdialog/itemdialogwidgets.h"
#include "dialogs/unitsetdlg/unitsetlistitem.h"
#include "globalinclude/userpromptregistry.h"
#include "shell/qstringwide.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTreeWidget>

namespace {

constexpr wchar_t kUnitSetChooserTitle[] = L"Choose Item";

} // namespace

CUnitSetDlg::CUnitSetDlg(CVXClassStore& store, CCSUnitSet* item, COMVXClassLibrary* library, QWidget* parent)
    : QDialog(parent), rules_(store, item, library)
{
    setWindowTitle(QStringLiteral("Unit Set"));
    BuildControls();
    name_->setText(ToQString(rules_.name));
    description_->setPlainText(ToQString(rules_.description));
    name_->setEnabled(rules_.IsFullyWritable());
    description_->setEnabled(rules_.IsEditable());
    // Stays off until OnCurrentRowChanged finds a selected row that may be changed.
    changeUOM_->setEnabled(false);
    FillRows();
    list_->installEventFilter(this);
}

void CUnitSetDlg::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Registered once the dialog has its designed size on the screen, so the
    // frame the window system adds is part of the minimum size.
    if (attached_) return;
    attached_ = true;
    AttachResizer();
}

bool CUnitSetDlg::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == list_ && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if ((key == Qt::Key_Return || key == Qt::Key_Enter) && list_->currentItem() != nullptr) {
            OnRowActivated(list_->currentItem());
            // Consumes the key; passed on, it could reach the dialog and press its default button.
            // Without a current row the key does go on.
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void CUnitSetDlg::FillRows()
{
    const std::vector<UnitSetRow>& rows = rules_.Rows();
    for (std::size_t row = 0; row < rows.size(); ++row) {
        // The index into Rows() goes with the item, so the item can be matched to its row wherever
        // sorting puts it.
        auto* item = new UnitSetListItem(list_, row);
        item->setText(0, ToQString(rows[row].quantityType));
        item->setText(2, QString::fromWCharArray(UnitSetAccessText(rows[row].access)));
        ShowRow(row);
    }
    // Turned on only after the fill, so that items do not move while their texts are still being
    // set.
    list_->setSortingEnabled(true);
    list_->sortItems(0, Qt::AscendingOrder);
}

void CUnitSetDlg::ShowRow(std::size_t row)
{
    // Searches by the stored index, since the position says nothing about the row: after sorting,
    // row 0 may be the third item.
    for (int at = 0; at < list_->topLevelItemCount(); ++at) {
        auto* item = static_cast<UnitSetListItem*>(list_->topLevelItem(at));
        if (item->Row() == row) item->setText(1, ToQString(rules_.Rows()[row].uom));
    }
}

std::optional<std::size_t> CUnitSetDlg::SelectedRow() const
{
    const QList<QTreeWidgetItem*> selected = list_->selectedItems();
    if (selected.isEmpty()) return std::nullopt;
    return static_cast<const UnitSetListItem*>(selected.front())->Row();
}

void CUnitSetDlg::OnCurrentRowChanged()
{
    const std::optional<std::size_t> row = SelectedRow();
    // Without a selection the test stops at row, so the empty optional is not read.
    changeUOM_->setEnabled(row && rules_.CanChangeRow(*row));
}

void CUnitSetDlg::OnRowActivated(QTreeWidgetItem* item)
{
    if (item != nullptr) ChooseRowUOM(static_cast<UnitSetListItem*>(item)->Row());
}

void CUnitSetDlg::OnChangeUOM()
{
    if (const std::optional<std::size_t> row = SelectedRow()) ChooseRowUOM(*row);
}

void CUnitSetDlg::ChooseRowUOM(std::size_t row)
{
    // Return and a double click get here without the Change button, so its disabled state does not
    // protect a locked row; this test does.
    if (!rules_.CanChangeRow(row)) return;
    const std::optional<std::wstring> chosen = Choose(rules_.UOMChoices(row), rules_.Rows()[row].uom);
    // A cancelled prompt leaves the row's unit as it was.
    if (!chosen) return;
    rules_.SetRowUOM(row, *chosen);
    ShowRow(row);
}

void CUnitSetDlg::OnCopyUnitSet()
{
    const std::optional<std::wstring> chosen = Choose(rules_.UnitSetChoices(), std::wstring());
    // The prompt starts with no set chosen, and an empty answer is treated like a cancelled one.
    if (!chosen || chosen->empty()) return;
    rules_.CopyUnitSet(*chosen);
    // The copy may change the unit of more than one row, so the whole unit column is refreshed.
    for (std::size_t row = 0; row < rules_.Rows().size(); ++row) ShowRow(row);
}

std::optional<std::wstring> CUnitSetDlg::Choose(const std::vector<std::wstring>& names, const std::wstring& initial)
{
    return UserPromptRegistry::Current().ChooseItem(kUnitSetChooserTitle, names, initial);
}

void CUnitSetDlg::accept()
{
    rules_.name = ToWide(name_->text());
    rules_.description = ToWide(description_->toPlainText());
    // Any outcome but Accepted shows its reason and keeps the dialog open for another OK. After
    // Refused, a new set may already exist or some values may be written; the next Commit carries
    // on with that set.
    switch (rules_.Commit()) {
    case UnitSetOkOutcome::DuplicateName: ShowDuplicateName(kDuplicateUnitSetName, PromptIcon::Warning); return;
    case UnitSetOkOutcome::MissingName: ShowDuplicateName(kUnitSetNameMissing, PromptIcon::Warning); return;
    case UnitSetOkOutcome::Refused: ShowThreadRefusal(this); return;
    case UnitSetOkOutcome::Accepted: break;
    }
    QDialog::accept();
}
