#pragma once

#include "dialogs/finddlg/finddlgstate.h"
#include "dialogs/findcommon/findpump.h"
#include "dialogs/findcommon/runningsearch.h"
#include "shell/dialogresizer.h"

#include <QDialog>

#include <array>

class CVXClassStore;
class IOutputPane;
class QCheckBox;
class QComboBox;
class QPushButton;

// "Find": finds classes, class views, composite views and enumerations by
// their texts and lists them in the Output pane's Find tab. Find runs the
// whole search inside the dialog and then closes it; Cancel, Escape and the
// close box stop a running search, or else close the dialog. What the user
// typed and ticked goes back into the remembered state either way.
// Resizable, never below the size it opened with: the find text and the
// groups widen, the buttons keep to the right edge.
class CFindDlg : public QDialog {
    Q_OBJECT

public:
    // Store, pane and remembered state must outlive the dialog; the pump is
    // stepped before each item a search examines.
    CFindDlg(const CVXClassStore& store, IOutputPane& output, FindDlgState& remembered,
             SearchPump pump = FindDialogPump(), QWidget* parent = nullptr);

    // Find: the search, its list in the Find tab, then the dialog closes.
    void accept() override;
    // During a search only the search is stopped: it lists what it found and
    // the dialog closes then.
    void reject() override;

    bool IsSearching() const { return running_.IsRunning(); }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void BuildControls();
    void BuildFlagBoxes();
    void AttachResizer();
    void ShowRememberedState();
    void SaveDialogState();
    void RunFind();

    const CVXClassStore& store_;
    IOutputPane& output_;
    FindDlgState& remembered_;
    SearchPump pump_;
    RunningSearchLink running_;
    QComboBox* findWhat_ = nullptr;
    std::array<QCheckBox*, static_cast<std::size_t>(FindDlgFlag::Count)> flagBoxes_{};
    QPushButton* find_ = nullptr;
    QPushButton* cancel_ = nullptr;
    CDialogResizer resizer_;
    bool attached_ = false;
};
