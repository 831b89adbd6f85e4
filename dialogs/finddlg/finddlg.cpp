#include "dialogs/finddlg/finddlg.h"

#include "dialogs/finddlg/finddlgrules.h"
#include "dialogs/findcommon/finddialogicon.h"
#include "dialogs/findcommon/historycombo.h"
#include "dialogs/itemdialog/itemdialogwidgets.h"
#include "globalinclude/reporterror.h"
#include "globalinclude/vxcomexception.h"
#include "search/itemsearch/findsearchstate.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>

CFindDlg::CFindDlg(const CVXClassStore& store, IOutputPane& output, FindDlgState& remembered,
                   SearchPump pump, QWidget* parent)
    : QDialog(parent), store_(store), output_(output), remembered_(remembered), pump_(std::move(pump))
{
    setWindowTitle(QStringLiteral("Find"));
    // Modal however it is shown: while it searches, the store is read in
    // place and nothing else may reach it.
    setModal(true);
    SetUpFindDialogFrame(*this);
    BuildControls();
    ShowRememberedState();
    findWhat_->setFocus();
}

void CFindDlg::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Registered once the dialog has its designed size on the screen, so the
    // frame the window system adds is part of the minimum size.
    if (attached_) return;
    attached_ = true;
    AttachResizer();
    LockMinimumSize(*this);
}

void CFindDlg::ShowRememberedState()
{
    SetUpHistoryCombo(*findWhat_, remembered_.history);
    for (std::size_t i = 0; i < flagBoxes_.size(); ++i) flagBoxes_[i]->setChecked(remembered_.flags[i]);
}

void CFindDlg::SaveDialogState()
{
    RememberHistoryComboText(*findWhat_, remembered_.history);
    for (std::size_t i = 0; i < flagBoxes_.size(); ++i) remembered_.flags[i] = flagBoxes_[i]->isChecked();
}

void CFindDlg::accept()
{
    if (IsSearching()) return;
    RunFind();
    QDialog::accept();
}

void CFindDlg::reject()
{
    if (running_.Cancel()) return;
    SaveDialogState();
    QDialog::reject();
}

// A failure leaves the Find tab as it was when the search never started, and
// is shown once the dialog is no longer busy.
void CFindDlg::RunFind()
{
    VXComException record;
    {
        FindSearchState search(pump_);
        const RunningSearch running(*find_, running_, search.CancelFlag());
        const std::wstring findText = HistoryComboText(*findWhat_);
        [[maybe_unused]] const HRESULT result = RunMethod(record, [&] {
            SaveDialogState();
            SetUpFindSearch(search, remembered_.flags, findText);
            RunFindIntoOutput(search, store_, output_, findText);
        });
    }
    if (Failed(record.hr)) ReportError(record, static_cast<WindowHandle>(parentWidget()));
}
