/*
 * Runs the Find and Replace dialog: its handlers read the controls, pass the work to rules_ and
 * show the outcome in the list. Find fills the list, Replace and Replace All give its rows pending
 * values, and only accept has them written. While a search or replace runs, the pump keeps the
 * window alive, so handlers can be entered again; searching_ turns them away. A reject in that
 * time only asks the work to stop, and the handler that started it closes the dialog afterwards.
 */
#include "dialogs/findreplacedlg/findreplacedlg.h"

#include "dialogs/findcommon/findpump.h"
#include "dialogs/findcommon/historycombo.h"
#include "dialogs/findreplacedlg/foundlistctrl.h"
#include "globalinclude/reporterror.h"
#include "globalinclude/userpromptregistry.h"
#include "globalinclude/vxcomexception.h"
#include "globalinclude/waitcursor.h"
#include "platform/nocase.h"
#include "shell/qstringwide.h"
#include "shell/threadrefusal.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>

namespace {

// Clears the busy flag on every way out of a Find or Replace.
class BusyFlag {
public:
    explicit BusyFlag(bool& flag) : flag_(flag) { flag_ = true; }
    ~BusyFlag() { flag_ = false; }
    BusyFlag(const BusyFlag&) = delete;
    BusyFlag& operator=(const BusyFlag&) = delete;

private:
    bool& flag_;
};

} // namespace

CFindReplaceDlg::CFindReplaceDlg(CVXClassStore& store, FindReplaceDlgState& state, QWidget* parent)
    : QDialog(parent), state_(state), rules_(store, state), pump_(FindDialogPump())
{
    setWindowTitle(QStringLiteral("Find and Replace Attribute Property"));
    BuildControls();
    // The histories fill the drop-down lists only: both texts start empty.
    SetUpHistoryCombo(*findText_, state_.findHistory);
    findText_->setEditText(QString());
    SetUpHistoryCombo(*replaceText_, state_.replaceHistory);
    replaceText_->setEditText(QString());
    ShowRememberedState();
    // Nothing has been found yet, so there is nothing to replace, remove or write. OnFind,
    // OnSelectionChanged and UpdateOKButton enable these later.
    for (QWidget* control : std::initializer_list<QWidget*>{replaceText_, ok_, replace_, replaceAll_, remove_}) {
        control->setEnabled(false);
    }
}

void CFindReplaceDlg::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Registered once the dialog has its designed size on the screen, so the
    // frame the window system adds is part of the minimum size.
    if (attached_) return;
    attached_ = true;
    AttachResizer();
}

void CFindReplaceDlg::ShowRememberedState()
{
    wholeWord_->setChecked(state_.wholeWord);
    regularExpressions_->setChecked(state_.regularExpressions);
    // button() gives null for a value that has no radio button; the choice is then left as it is.
    if (QAbstractButton* chosen = property_->button(static_cast<int>(state_.property))) chosen->setChecked(true);
}

void CFindReplaceDlg::ReadRememberedState()
{
    state_.wholeWord = wholeWord_->isChecked();
    state_.regularExpressions = regularExpressions_->isChecked();
    // checkedId() is -1 when no button is chosen, and the remembered property then stays.
    if (property_->checkedId() >= 0) state_.property = static_cast<ReplaceProperty>(property_->checkedId());
}

void CFindReplaceDlg::FillList() { list_->Fill(rules_.ListRows()); }

void CFindReplaceDlg::UpdateOKButton() { ok_->setEnabled(rules_.HasPendingValue()); }

// The comparison ignores case: with "Name" in the list, "name" is not added.
void CFindReplaceDlg::AddToComboList(QComboBox& combo, const std::wstring& text)
{
    if (text.empty()) return;
    for (int i = 0; i < combo.count(); ++i) {
        if (vx::EqualNoCase(ToWide(combo.itemText(i)), text)) return;
    }
    // Inserting into a combo box can change its current item and with it the edit text, so the
    // typed text is put back.
    const QString typed = combo.currentText();
    combo.insertItem(0, ToQString(text));
    combo.setEditText(typed);
}

// Only the Find button is disabled; the other handlers test searching_ themselves. The inner block
// ends the busy state and the wait cursor before Find is enabled again.
void CFindReplaceDlg::RunBusy(const std::function<void()>& work)
{
    find_->setEnabled(false);
    {
        const BusyFlag busy(searching_);
        CWaitCursor wait;
        work();
    }
    find_->setEnabled(true);
}

void CFindReplaceDlg::OnFind()
{
    if (searching_) return;
    ReadRememberedState();
    const std::wstring text = HistoryComboText(*findText_);
    VXComException record;
    // A failure is kept in record and reported after RunBusy returns, so the message appears
    // without the wait cursor. The old list and button states then remain.
    RunBusy([&] { (void)RunMethod(record, [&] { rules_.Find(text, pump_); }); });
    if (Failed(record.hr)) {
        ReportError(record, static_cast<WindowHandle>(window()));
    } else {
        FillList();
        AddToComboList(*findText_, text);
        replaceText_->setEnabled(true);
        replaceAll_->setEnabled(true);
        // The new list has no selection and no replacement yet, so these wait for one.
        for (QWidget* control : std::initializer_list<QWidget*>{remove_, replace_, ok_}) control->setEnabled(false);
    }
    // Cancel or Escape pressed while the search ran: nothing was written.
    if (closeAfterSearch_) QDialog::reject();
}

void CFindReplaceDlg::OnReplace()
{
    if (searching_) return;
    ReadRememberedState();
    // The selection and the texts are read before the work starts, since the user can still change
    // the controls while the window pumps.
    const std::vector<std::size_t> chosen = list_->SelectedRows();
    const std::wstring replacement = HistoryComboText(*replaceText_);
    bool taken = false;
    RunBusy([&] { taken = rules_.Replace(chosen, HistoryComboText(*findText_), replacement, pump_); });
    if (CloseIfCancelled()) return;
    if (!taken) {
        ShowThreadRefusal(this);
        return;
    }
    FillList();
    // Refilling the list loses the place the user was looking at, so the last replaced row is
    // brought back into view.
    if (!chosen.empty()) list_->ShowRow(chosen.back());
    AddToComboList(*replaceText_, replacement);
    UpdateOKButton();
}

void CFindReplaceDlg::OnReplaceAll()
{
    if (searching_) return;
    ReadRememberedState();
    const std::wstring replacement = HistoryComboText(*replaceText_);
    bool taken = false;
    RunBusy([&] { taken = rules_.ReplaceAll(HistoryComboText(*findText_), replacement, pump_); });
    if (CloseIfCancelled()) return;
    if (!taken) {
        ShowThreadRefusal(this);
        return;
    }
    FillList();
    AddToComboList(*replaceText_, replacement);
    UpdateOKButton();
}

// Asked before the result of a Replace is looked at, so that a canceled one closes the dialog
// without showing the refusal. It calls the base class's reject directly, as the work has already
// ended.
bool CFindReplaceDlg::CloseIfCancelled()
{
    if (!closeAfterSearch_) return false;
    // The pending values go with the dialog: nothing is written.
    QDialog::reject();
    return true;
}

void CFindReplaceDlg::OnRemove()
{
    if (searching_) return;
    rules_.Remove(list_->SelectedRows());
    remove_->setEnabled(false);
    replace_->setEnabled(false);
    FillList();
    // Removing rows may take away the last pending value, and OK must then be disabled again.
    UpdateOKButton();
}

void CFindReplaceDlg::OnSelectionChanged()
{
    const bool selected = !list_->selectedItems().isEmpty();
    remove_->setEnabled(selected);
    replace_->setEnabled(selected);
}

void CFindReplaceDlg::accept()
{
    if (searching_) return;
    const PromptMessage question{L"Save changes?", {}, PromptIcon::Question, PromptButtons::YesNo};
    if (UserPromptRegistry::Current().Ask(question) == PromptAnswer::Yes) {
        // Written in the order the list shows. Answering No skips only the writing; the dialog
        // closes either way.
        rules_.WritePendingValues(list_->RowsInListOrder());
    }
    QDialog::accept();
}

void CFindReplaceDlg::reject()
{
    if (searching_) {
        // The Find or Replace stops at its next attribute or row and the dialog closes, writing nothing.
        rules_.Cancel();
        // Closing here would end the dialog under the handler still running further up the call
        // stack, so that handler does it once the work returns.
        closeAfterSearch_ = true;
        return;
    }
    QDialog::reject();
}

void RunFindReplaceDlg(CVXClassStore& store, QWidget* parent)
{
    CFindReplaceDlg dialog(store, RememberedFindReplaceDlgState(), parent);
    dialog.exec();
}
