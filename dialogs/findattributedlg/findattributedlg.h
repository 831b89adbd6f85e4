#pragma once

#include "dialogs/findattributedlg/findattributedlgrules.h"
#include "dialogs/findattributedlg/findattributesearch.h"
#include "dialogs/findcommon/runningsearch.h"
#include "search/searchpump.h"
#include "shell/dialogresizer.h"

#include <QDialog>

#include <utility>

class AttributeSearchState;
class CVXClassStore;
class IMainFrameServices;
class IOutputPane;
class IUiDialogs;
class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QSpinBox;

// What the dialog works with; everything must outlive it.
struct FindAttributeServices {
    CVXClassStore& store;
    IOutputPane& output;
    // The status bar's texts while a search runs.
    IMainFrameServices& frame;
    // Browse's choosers.
    IUiDialogs& dialogs;
    FindAttributeMemory& memory;
};

// "Find Attribute": finds the attributes reachable from a library, class,
// composite view or class view and lists them in the Output pane's Find tab.
// The search runs inside Find and hands control to the pump now and then, so
// Cancel (the button, Escape or the close box) stops it; the dialog then stays
// open with the hits so far. A search that ran to its end closes the dialog.
// Resizable, never below the size it opened with.
class CFindAttributeDlg : public QDialog {
    Q_OBJECT

public:
    CFindAttributeDlg(FindAttributeStart start, const FindAttributeServices& services, QWidget* parent = nullptr);

    // Called between the items a search examines; the window's pump unless
    // another is set, none when an empty one is.
    void SetPump(SearchPump pump) { pump_ = std::move(pump); }
    bool IsSearching() const { return running_.IsRunning(); }
    const FindAttributeDlgRules& Rules() const { return rules_; }

    // During a search it only asks the search to stop; otherwise the dialog
    // stores its state and closes.
    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void BuildControls();
    void BuildFieldsGroup();
    void BuildTypeGroup();
    void BuildOptionsGroup();
    void ConnectControls();
    void AttachResizer();

    void ShowControls(const FindAttributeControls& controls);
    FindAttributeControls ReadControls() const;
    void EnableControls();

    void OnFind();
    void RunSearch(AttributeSearchState& search);
    void OnFilterByType();
    void OnDataTypeChanged();
    void OnSearchSubObjects();
    void OnSearchSubClasses();
    void OnBrowse();

    FindAttributeDlgRules rules_;
    FindAttributeStart start_;
    FindAttributeServices services_;
    SearchPump pump_;
    RunningSearchLink running_;

    QComboBox* findWhat_ = nullptr;
    QCheckBox* wholeWord_ = nullptr;
    QCheckBox* regularExpression_ = nullptr;
    QCheckBox* name_ = nullptr;
    QCheckBox* displayName_ = nullptr;
    QCheckBox* description_ = nullptr;
    QCheckBox* category_ = nullptr;
    QCheckBox* disciplines_ = nullptr;
    QCheckBox* filter_ = nullptr;
    QComboBox* dataType_ = nullptr;
    QComboBox* typeName_ = nullptr;
    QPushButton* browse_ = nullptr;
    QCheckBox* typeWholeWord_ = nullptr;
    QCheckBox* typeRegularExpression_ = nullptr;
    QCheckBox* subObjects_ = nullptr;
    QCheckBox* associations_ = nullptr;
    QLabel* subObjectDepthLabel_ = nullptr;
    QSpinBox* subObjectDepth_ = nullptr;
    QCheckBox* subClasses_ = nullptr;
    QSpinBox* subClassDepth_ = nullptr;
    QCheckBox* inheritance_ = nullptr;
    QPushButton* find_ = nullptr;
    QPushButton* cancel_ = nullptr;
    CDialogResizer resizer_;
    bool attached_ = false;
};
