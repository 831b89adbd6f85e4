/*
 * Connects the quantity type dialog's widgets with the QuantityTypeDlgRules that hold the edited
 * data. ShowState and the Fill methods carry data from the rules to the widgets; ReadControls
 * carries the name, description, category and display order back. Handlers that change the rules
 * therefore call ReadControls first, so that the rules work on what the user sees and a refill
 * does not bring back old rows. Units are edited through RunUomDialog, and accept hands the result
 * to Commit, closing the dialog when nothing was refused.
 */
#include "dialogs/quantitytypedlg/quantitytypedlg.h"

#include "classstore/vxclassstore.h"
#include "dialogs/itemdialog/itemdialogwidgets.h"
#include "dialogs/quantitytypedlg/quantitytypedlgrows.h"
#include "dialogs/quantitytypedlg/realtext.h"
#include "dialogs/quantitytypedlg/uomdlg.h"
#include "dialogs/quantitytypedlg/uomorderlist.h"
#include "globalinclude/userpromptregistry.h"
#include "shell/itemtypeicons.h"
#include "shell/iuidialogs.h"
#include "shell/qstringwide.h"
#include "shell/rowtext.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>
#include <QTreeWidget>

namespace {

constexpr wchar_t kQtDlgChooserTitle[] = L"Choose Item";

std::optional<std::wstring> QtDlgChooseName(const std::vector<std::wstring>& names, const std::wstring& initial)
{
    return UserPromptRegistry::Current().ChooseItem(kQtDlgChooserTitle, names, initial);
}

} // namespace

CQuantityTypeDlg::CQuantityTypeDlg(CVXClassStore& store, IUiDialogs& dialogs, CCSQuantityType* item,
                                   COMVXClassLibrary* library, const std::wstring& basePreset, QChar separator,
                                   QWidget* parent)
    : QDialog(parent), rules_(store, item, library, basePreset), dialogs_(dialogs), separator_(separator)
{
    setWindowTitle(ToQString(rules_.Caption()));
    setWindowIcon(WorkspaceNodeIcon(ItemQuantityType));
    BuildControls();
    FillCategoryCombo(*category_, store, rules_.category.c_str());
    for (const std::wstring& entry : rules_.BaseTypeEntries()) InsertSortedNoCase(*baseType_, ToQString(entry));
    // Selected after the loop, because sorted insertion shifts the indices. A base type that is
    // not among the entries gives -1, which leaves the combo without a selection.
    baseType_->setCurrentIndex(baseType_->findText(ToQString(rules_.BaseType())));
    name_->setText(ToQString(rules_.name));
    description_->setPlainText(ToQString(rules_.description));
    const bool editable = rules_.IsEditable();
    displayOrder_->EnableBrowseButton(editable);
    // The list's tool buttons are reached by their object names; for a type that cannot be edited
    // they are hidden, not just disabled.
    for (const char* button : {EditableListBox::kNewButtonName, EditableListBox::kDeleteButtonName,
                               EditableListBox::kUpButtonName, EditableListBox::kDownButtonName}) {
        if (auto* tool = displayOrder_->findChild<QToolButton*>(QString::fromLatin1(button))) {
            tool->setVisible(editable);
        }
    }
    ShowState();
}

void CQuantityTypeDlg::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Registered once the dialog has its designed size on the screen, so the
    // frame the window system adds is part of the minimum size.
    if (attached_) return;
    // A dialog that is hidden and shown again gets another show event; the flag keeps the first
    // size as the minimum.
    attached_ = true;
    AttachResizer();
}

bool CQuantityTypeDlg::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress || (watched != uoms_ && watched != unitSets_)) {
        return QDialog::eventFilter(watched, event);
    }
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key != Qt::Key_Return && key != Qt::Key_Enter) return QDialog::eventFilter(watched, event);
    QTreeWidgetItem* row = static_cast<QTreeWidget*>(watched)->currentItem();
    // With no current row the key takes its normal way.
    if (row == nullptr) return QDialog::eventFilter(watched, event);
    if (watched == uoms_) {
        OnUomActivated(row);
    } else {
        OnUnitSetActivated(row);
    }
    // Stops the key here; passed on, it would also press the dialog's default button.
    return true;
}

void CQuantityTypeDlg::ShowState()
{
    // The buttons for editing and removing a unit and for changing a default are not part of this:
    // they depend on the selection in a list, so the fills below set them.
    const QTDlgControls controls = rules_.Controls();
    name_->setEnabled(controls.name);
    description_->setEnabled(controls.description);
    category_->setEnabled(controls.category);
    baseType_->setEnabled(controls.baseType);
    add_->setEnabled(controls.add);
    ok_->setEnabled(controls.ok);
    FillUomList();
    FillUnitSetList();
    FillDisplayOrder();
}

void CQuantityTypeDlg::FillUomList()
{
    uoms_->clear();
    for (const auto& record : rules_.Records()) {
        auto* row = new QtDlgUomRow(uoms_);
        // The row carries the record's address, not its index, so it still finds its record if
        // rows and records stand in different orders. Records are held by pointer, so adding one
        // does not move the others.
        row->setData(0, QtDlgUomRow::kRecordRole, QVariant::fromValue(reinterpret_cast<quintptr>(record.get())));
        WriteUomRow(*row, *record);
    }
    // Clearing the list dropped the selection, so the buttons have to follow.
    UpdateUomButtons();
}

void CQuantityTypeDlg::WriteUomRow(QTreeWidgetItem& row, const QTUOMRecord& record) const
{
    const wchar_t separator = static_cast<wchar_t>(separator_.unicode());
    row.setText(0, ToQString(record.name));
    row.setText(1, ToQString(record.displayName));
    row.setText(2, ToQString(UOMFormulaText(record.formula)));
    row.setText(QtDlgUomRow::kOffsetColumn, ToQString(RealToText(record.offset, separator)));
    // The number is kept beside its text, whose form depends on the separator.
    row.setData(QtDlgUomRow::kOffsetColumn, QtDlgUomRow::kNumberRole, record.offset);
    row.setText(QtDlgUomRow::kFactorColumn, ToQString(RealToText(record.factor, separator)));
    row.setData(QtDlgUomRow::kFactorColumn, QtDlgUomRow::kNumberRole, record.factor);
    row.setText(5, ToQString(RowText(record.description)));
}

void CQuantityTypeDlg::FillUnitSetList()
{
    unitSets_->clear();
    const auto& defaults = rules_.UnitSetDefaults();
    for (std::size_t index = 0; index < defaults.size(); ++index) {
        auto* row = new QtDlgUnitSetRow(unitSets_);
        row->setText(0, ToQString(defaults[index].unitSet));
        row->setText(1, ToQString(defaults[index].uom));
        // The index into the rules' defaults, by which ChangeUnitSetDefault finds the pair again.
        row->setData(0, QtDlgUnitSetRow::kPairRole, static_cast<qulonglong>(index));
    }
    // The new rows start unselected, so there is no default to change yet.
    changeDefault_->setEnabled(false);
}

void CQuantityTypeDlg::FillDisplayOrder()
{
    QStringList rows;
    for (const std::wstring& row : rules_.displayOrder) rows.append(ToQString(row));
    // Filling from the rules is not a user's edit; the list's signals stay blocked until the
    // method returns.
    const QSignalBlocker block(displayOrder_);
    displayOrder_->SetTexts(rows);
}

void CQuantityTypeDlg::ReadControls()
{
    // The base type, units, unit-set defaults and custom properties are not read here: their own
    // handlers pass them to the rules when they change.
    rules_.name = ToWide(name_->text());
    rules_.description = ToWide(description_->toPlainText());
    rules_.category = ToWide(category_->currentText());
    rules_.displayOrder.clear();
    for (const QString& row : displayOrder_->Texts()) rules_.displayOrder.push_back(ToWide(row));
}

std::optional<std::size_t> CQuantityTypeDlg::SelectedRecord() const
{
    const QTreeWidgetItem* row = uoms_->currentItem();
    // A row can stay current after it has been deselected, so both are tested.
    if (row == nullptr || !row->isSelected()) return std::nullopt;
    const auto* record = reinterpret_cast<const QTUOMRecord*>(row->data(0, QtDlgUomRow::kRecordRole).value<quintptr>());
    const auto& records = rules_.Records();
    for (std::size_t index = 0; index < records.size(); ++index) {
        // The stored address is compared, never followed, so a row whose record has gone gives no
        // index.
        if (records[index].get() == record) return index;
    }
    return std::nullopt;
}

void CQuantityTypeDlg::UpdateUomButtons()
{
    const std::optional<std::size_t> selected = SelectedRecord();
    edit_->setEnabled(rules_.CanEditRecord(selected));
    remove_->setEnabled(rules_.CanRemoveRecord(selected));
}

void CQuantityTypeDlg::RunUomDialog(std::optional<std::size_t> record)
{
    // Null asks the unit dialog for a new record; otherwise it works on the record in the rules'
    // list.
    QTUOMRecord* edited = record ? &rules_.RecordAt(*record) : nullptr;
    CUOMDlg dialog(edited, rules_.Records(), dialogs_, separator_, this);
    if (dialog.exec() != QDialog::Accepted) return;
    ReadControls();
    if (edited != nullptr) {
        // Rewriting the one row keeps the list's selection and scroll position.
        if (QTreeWidgetItem* row = uoms_->currentItem()) WriteUomRow(*row, *edited);
        return;
    }
    // The new record moves from the unit dialog into the rules, and the list is built again to
    // show it.
    rules_.AddRecord(dialog.Rules().TakeCreated());
    FillUomList();
}

void CQuantityTypeDlg::OnUomActivated(QTreeWidgetItem* row)
{
    // Makes the row current and selected, which SelectedRecord needs.
    uoms_->setCurrentItem(row);
    const std::optional<std::size_t> selected = SelectedRecord();
    if (rules_.CanEditRecord(selected)) RunUomDialog(selected);
}

void CQuantityTypeDlg::OnUnitSetActivated(QTreeWidgetItem* row)
{
    if (rules_.IsEditable()) ChangeUnitSetDefault(row, true);
}

void CQuantityTypeDlg::OnEditUom()
{
    const std::optional<std::size_t> selected = SelectedRecord();
    if (selected) RunUomDialog(selected);
}

void CQuantityTypeDlg::OnAddUom()
{
    RunUomDialog(std::nullopt);
}

void CQuantityTypeDlg::OnRemoveUom()
{
    const std::optional<std::size_t> selected = SelectedRecord();
    if (!rules_.CanRemoveRecord(selected)) return;
    // Read before the removal, so that the rules change the display order as it now stands in the
    // list. The defaults and the order name units too, so they are refilled along with the units.
    ReadControls();
    rules_.RemoveRecord(*selected);
    FillUomList();
    FillUnitSetList();
    FillDisplayOrder();
}

void CQuantityTypeDlg::OnBaseTypePicked()
{
    // Must come before SelectBaseType, since ShowState refills the display order from the rules.
    ReadControls();
    rules_.SelectBaseType(ToWide(baseType_->currentText()));
    ShowState();
}

void CQuantityTypeDlg::OnChooseOrderName(int row, bool offerOwnName)
{
    ReadControls();
    // With offerOwnName the row's index goes along, so that its own name can be offered again: row
    // 2 passes 2, or -1 without the flag.
    const std::vector<std::wstring> choices = rules_.OrderChoices(offerOwnName ? row : -1);
    if (choices.empty()) {
        static_cast<void>(UserPromptRegistry::Current().Ask(
            {kQTAllUOMsListed, {}, PromptIcon::Information, PromptButtons::Ok}));
        return;
    }
    // A negative row stands for a new entry: the chooser starts empty, and the chosen name is
    // appended and selected instead of replacing a row.
    const std::wstring current = row >= 0 ? ToWide(displayOrder_->Text(row)) : std::wstring();
    const std::optional<std::wstring> chosen = QtDlgChooseName(choices, current);
    if (!chosen || chosen->empty()) return;
    if (row >= 0) {
        displayOrder_->SetText(row, ToQString(*chosen));
    } else {
        displayOrder_->Select(displayOrder_->AddText(ToQString(*chosen)));
    }
    // Brings the changed list back into the rules.
    ReadControls();
}

void CQuantityTypeDlg::ChangeUnitSetDefault(QTreeWidgetItem* row, bool takeEmpty)
{
    if (row == nullptr) return;
    const auto index = static_cast<std::size_t>(row->data(0, QtDlgUnitSetRow::kPairRole).toULongLong());
    const std::optional<std::wstring> chosen = QtDlgChooseName(rules_.RecordNames(), ToWide(row->text(1)));
    // No answer changes nothing. An empty answer sets an empty unit if takeEmpty is set, as it is
    // on activation; otherwise it counts as a cancel.
    if (!chosen || (chosen->empty() && !takeEmpty)) return;
    rules_.SetUnitSetDefault(index, *chosen);
    // Updating just this cell keeps the selection, which a refill would drop.
    row->setText(1, ToQString(*chosen));
}

QTreeWidgetItem* CQuantityTypeDlg::FirstSelectedUnitSet() const
{
    // Walks the rows from the top, since selectedItems promises no order.
    for (int row = 0; row < unitSets_->topLevelItemCount(); ++row) {
        if (unitSets_->topLevelItem(row)->isSelected()) return unitSets_->topLevelItem(row);
    }
    return nullptr;
}

void CQuantityTypeDlg::OnCustomProperties()
{
    std::optional<StringPairMap> edited = dialogs_.EditCustomProperties(rules_.CustomProperties(), false, this);
    // The map stays in the rules until Commit; without an answer the old one remains.
    if (edited) rules_.SetCustomProperties(std::move(*edited));
}

void CQuantityTypeDlg::accept()
{
    // Enter reaches the default button even while it is disabled.
    if (!ok_->isEnabled()) return;
    ReadControls();
    const QTDlgCommit result = rules_.Commit();
    // Both failures keep the dialog open: Message brings its own text and icon, while for Refused
    // the reason lies on the thread.
    if (result.outcome == QTDlgCommit::Outcome::Message) {
        const PromptIcon icon = result.warning ? PromptIcon::Warning : PromptIcon::Information;
        static_cast<void>(UserPromptRegistry::Current().Ask({result.message, {}, icon, PromptButtons::Ok}));
        return;
    }
    if (result.outcome == QTDlgCommit::Outcome::Refused) {
        ShowThreadRefusal(this);
        return;
    }
    QDialog::accept();
}
