/*
 * Lays out the unit dialog, fills it from the record held by the rules object, and on OK hands the
 * field contents back to those rules, which alone decide and write. OK first looks for a standing
 * refusal in the two number edits, then acts on the outcome of Commit, and closes the dialog only
 * when that is Accepted. Custom properties take a separate path: the rules keep them as soon as
 * their own dialog returns, but they reach the record only through Commit.
 */
#include "dialogs/quantitytypedlg/uomdlg.h"

#include "dialogs/itemdialog/itemdialogwidgets.h"
#include "dialogs/itemdialog/placecontrol.h"
#include "dialogs/multilineedit.h"
#include "dialogs/quantitytypedlg/realedit.h"
#include "globalinclude/userpromptregistry.h"
#include "shell/itemtypeicons.h"
#include "shell/iuidialogs.h"
#include "shell/qstringwide.h"
#include "shell/threadrefusal.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {

constexpr int kUomDlgWidth = 360;
constexpr int kUomDlgLabelLeft = 10;
constexpr int kUomDlgFieldLeft = 110;
// 360 - 110 - 10 = 240, which leaves a margin of 10 at the right.
constexpr int kUomDlgFieldWidth = kUomDlgWidth - kUomDlgFieldLeft - 10;
constexpr int kUomDlgLine = 24;

// The label's mnemonic moves the focus to the field.
template <class Field>
Field* WithUomLabel(Field* field, const QString& text, int id)
{
    auto* label = new QLabel(text, field->parentWidget());
    // The label takes its height from the field, so the field must be placed first: a field at 40
    // gets its label at 43. The width of 95 ends the label at 105, 5 short of the field.
    PlaceControl(label, id, QRect(kUomDlgLabelLeft, field->y() + 3, kUomDlgFieldLeft - 15, 18));
    label->setBuddy(field);
    return field;
}

QRect UomFieldRect(int top, int height = kUomDlgLine)
{
    return {kUomDlgFieldLeft, top, kUomDlgFieldWidth, height};
}

} // namespace

CUOMDlg::CUOMDlg(QTUOMRecord* record, const QTUOMRecords& ownerRecords, IUiDialogs& dialogs, QChar separator,
                 QWidget* parent)
    : QDialog(parent), rules_(record, ownerRecords), dialogs_(dialogs), separator_(separator)
{
    setWindowTitle(ToQString(rules_.Caption()));
    setWindowIcon(WorkspaceNodeIcon(ItemQuantityType));
    // The controls must exist before ShowRecord, which uses their pointers unchecked.
    BuildControls();
    ShowRecord();
}

void CUOMDlg::BuildControls()
{
    // Qt's default tab order follows the order in which the widgets are created, so moving these
    // statements also changes how Tab travels through the dialog.
    name_ = WithUomLabel(PlaceControl(new QLineEdit(this), 1163, UomFieldRect(10)), QStringLiteral("&Name:"), 1164);
    displayName_ = WithUomLabel(PlaceControl(new QLineEdit(this), 1186, UomFieldRect(40)),
                                QStringLiteral("&Display Name:"), 1184);
    description_ = WithUomLabel(PlaceControl(NewMultiLineEdit(this), 1166, UomFieldRect(70, 60)),
                                QStringLiteral("&Description:"), 1165);
    formula_ = WithUomLabel(PlaceControl(new QComboBox(this), 1187, UomFieldRect(140)), QStringLiteral("Form&ula:"),
                            1188);
    formula_->setEditable(true);
    // Without NoInsert, Enter after typing a formula would add the typed text to the list.
    formula_->setInsertPolicy(QComboBox::NoInsert);
    // The rows are sorted, so a row's position is not the formula's number; that is why accept()
    // passes on the text and not the index.
    for (const std::wstring& entry : UOMFormulaEntries()) InsertSortedNoCase(*formula_, ToQString(entry));
    factor_ = WithUomLabel(PlaceControl(new CRealEdit(separator_, this), 1191, UomFieldRect(170)),
                           QStringLiteral("&Factor:"), 1190);
    offset_ = WithUomLabel(PlaceControl(new CRealEdit(separator_, this), 1192, UomFieldRect(200)),
                           QStringLiteral("&Offset:"), 1189);
    // Set here so that a refusal names the field; both edits would otherwise call themselves
    // "Number".
    factor_->SetFieldName(L"Factor");
    offset_->SetFieldName(L"Offset");
    customProperties_ = PlaceControl(new QPushButton(QStringLiteral("Custom &Properties..."), this), 1172,
                                     QRect(kUomDlgLabelLeft, 235, 150, kUomDlgLine));
    ok_ = PlaceControl(new QPushButton(QStringLiteral("OK"), this), 1,
                       QRect(kUomDlgWidth - 180, 270, 80, kUomDlgLine));
    auto* cancel = PlaceControl(new QPushButton(QStringLiteral("Cancel"), this), 2,
                                QRect(kUomDlgWidth - 90, 270, 80, kUomDlgLine));
    ok_->setDefault(true);
    connect(ok_, &QPushButton::clicked, this, &CUOMDlg::accept);
    connect(cancel, &QPushButton::clicked, this, &CUOMDlg::reject);
    connect(customProperties_, &QPushButton::clicked, this, &CUOMDlg::OnCustomProperties);
    setFixedSize(kUomDlgWidth, 304);
}

void CUOMDlg::ShowRecord()
{
    if (const QTUOMRecord* record = rules_.Record()) {
        name_->setText(ToQString(record->name));
        description_->setPlainText(ToQString(record->description));
        displayName_->setText(ToQString(record->displayName));
        formula_->setEditText(ToQString(UOMFormulaText(record->formula)));
        // Remembering the shown text makes IsChanged false until the user edits it, and Commit
        // then leaves the stored number alone.
        factor_->SetValue(record->factor, true);
        offset_->SetValue(record->offset, true);
    } else {
        // Adding entries to an empty combo box selects one of them, so the text is cleared for a
        // new unit. Left empty, it is parsed as the linear formula.
        formula_->setEditText(QString());
    }
    // The name can be entered only for a new unit: Commit does not write it to an existing record,
    // and ApplyUOMEdits finds the unit by it.
    name_->setEnabled(rules_.IsNew());
    const bool editable = rules_.IsEditable();
    for (QWidget* field : {static_cast<QWidget*>(displayName_), static_cast<QWidget*>(description_),
                           static_cast<QWidget*>(formula_), static_cast<QWidget*>(factor_),
                           static_cast<QWidget*>(offset_)}) {
        field->setEnabled(editable);
    }
    // OK can be enabled while the fields are not, when the record is fully writable but not
    // editable; Commit then accepts without writing.
    ok_->setEnabled(rules_.OkEnabled());
}

void CUOMDlg::OnCustomProperties()
{
    // The dialog starts from the rules' copy, so opening it a second time shows the earlier edits.
    // An empty result leaves that copy as it was.
    std::optional<StringPairMap> edited = dialogs_.EditCustomProperties(rules_.CustomProperties(), false, this);
    if (edited) rules_.SetCustomProperties(std::move(*edited));
}

void CUOMDlg::accept()
{
    // Enter reaches the default button even while it is disabled.
    if (!ok_->isEnabled()) return;
    // This must precede reading the values: the text left behind by a refused input can be a valid
    // number, which Commit would accept. The factor is looked at first, so when both refusals
    // stand only the factor's is told.
    for (CRealEdit* edit : {factor_, offset_}) {
        if (const std::optional<std::wstring>& refusal = edit->StandingRefusal()) {
            RefuseNumber(*edit, *refusal);
            return;
        }
    }
    // A cleared number edit reads as 0 and counts as changed: emptying a factor shown as 2 sends
    // factorChanged true with factor 0.
    const UOMDlgInput input{.name = ToWide(name_->text()),
                            .displayName = ToWide(displayName_->text()),
                            .description = ToWide(description_->toPlainText()),
                            .formula = ToWide(formula_->currentText()),
                            .factorChanged = factor_->IsChanged(),
                            .factor = factor_->GetValue(),
                            .offsetChanged = offset_->IsChanged(),
                            .offset = offset_->GetValue()};
    const UOMDlgOutcome outcome = rules_.Commit(input);
    if (outcome == UOMDlgOutcome::FactorNotFinite || outcome == UOMDlgOutcome::OffsetNotFinite) {
        CRealEdit& edit = outcome == UOMDlgOutcome::FactorNotFinite ? *factor_ : *offset_;
        // No refusal of input stands at this point, so the message is worded from the text the
        // edit holds now.
        RefuseNumber(edit, edit.RefusalOfText());
        return;
    }
    if (outcome == UOMDlgOutcome::TextRefused) {
        ShowThreadRefusal(this);
        return;
    }
    if (outcome != UOMDlgOutcome::Accepted) {
        // Only EmptyName and DuplicateName are left here. An outcome added to the enum needs its
        // own branch above, or it would be reported as a taken name.
        const wchar_t* text = outcome == UOMDlgOutcome::EmptyName ? kUOMWithoutName : kUOMNameTaken;
        static_cast<void>(UserPromptRegistry::Current().Ask({text, {}, PromptIcon::Warning, PromptButtons::Ok}));
        return;
    }
    // The base class closes the dialog, so this may run only once Commit has written the record.
    QDialog::accept();
}

void CUOMDlg::RefuseNumber(CRealEdit& edit, const std::wstring& message)
{
    edit.Refuse();
    static_cast<void>(UserPromptRegistry::Current().Ask({message, {}, PromptIcon::Warning, PromptButtons::Ok}));
    // The focus is set after the prompt has been answered, since showing a prompt can take it
    // away. With the whole text selected, the next key replaces it.
    edit.setFocus();
    edit.selectAll();
}
