#pragma once

#include "dialogs/findreplacedlg/findreplacedlgrules.h"
#include "shell/dialogresizer.h"

#include <QDialog>

#include <array>
#include <functional>
#include <utility>

class CFoundListCtrl;
class CVXClassStore;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QPushButton;

// "Find and Replace Attribute Property": Find lists the attributes and
// options whose chosen property matches, Replace and Replace All show the
// new values in the list, and OK writes them after the user agrees. Cancel,
// Escape and the close box write nothing. Resizable, never below the size it
// opened with: the texts widen, the list grows, the buttons keep to the right.
class CFindReplaceDlg : public QDialog {
    Q_OBJECT

public:
    // The store and the remembered state must outlive the dialog.
    CFindReplaceDlg(CVXClassStore& store, FindReplaceDlgState& state, QWidget* parent = nullptr);

    void accept() override;
    void reject() override;

    const FindReplaceDlgRules& Rules() const { return rules_; }
    // Stepped before each attribute a Find examines and each row a Replace
    // changes; the window's pump unless another is set.
    void SetPump(SearchPump pump) { pump_ = std::move(pump); }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void BuildControls();
    void BuildPropertyGroup();
    void BuildReplaceGroup();
    void BuildButtons();
    void ConnectControls();
    void AttachResizer();

    void ShowRememberedState();
    void ReadRememberedState();
    void FillList();
    void UpdateOKButton();
    // The text at the front of the combo's list unless the list has it.
    static void AddToComboList(QComboBox& combo, const std::wstring& text);

    // Runs a Find or Replace with the window pumping: Find and the other
    // commands inert, the wait cursor on, Cancel and Escape stopping it.
    void RunBusy(const std::function<void()>& work);
    // After a Replace that Cancel or Escape stopped: closes the dialog.
    bool CloseIfCancelled();
    void OnFind();
    void OnReplace();
    void OnReplaceAll();
    void OnRemove();
    void OnSelectionChanged();

    FindReplaceDlgState& state_;
    FindReplaceDlgRules rules_;
    SearchPump pump_;
    QComboBox* findText_ = nullptr;
    QCheckBox* wholeWord_ = nullptr;
    QCheckBox* regularExpressions_ = nullptr;
    QButtonGroup* property_ = nullptr;
    QPushButton* find_ = nullptr;
    QComboBox* replaceText_ = nullptr;
    CFoundListCtrl* list_ = nullptr;
    QPushButton* replace_ = nullptr;
    QPushButton* replaceAll_ = nullptr;
    QPushButton* remove_ = nullptr;
    QPushButton* ok_ = nullptr;
    QPushButton* cancel_ = nullptr;
    CDialogResizer resizer_;
    bool attached_ = false;
    // A Find or Replace is running; Cancel meanwhile stops it and closes the dialog.
    bool searching_ = false;
    bool closeAfterSearch_ = false;
};

// Runs the dialog modally over the store with the program's remembered state.
void RunFindReplaceDlg(CVXClassStore& store, QWidget* parent);
