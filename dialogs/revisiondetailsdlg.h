#pragma once

#include "dialogs/revisiondetailsrules.h"
#include "shell/dialogresizer.h"

#include <QDialog>

class COMRevision;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

// "Revision Details": shows one revision of a library and, while the
// library's store may be edited, changes it on OK. A new revision needs a
// Label. Resizable: OK, Cancel and the icon keep to the bottom-right corner,
// every other control scales with the dialog.
class CRevisionDetailsDlg : public QDialog {
    Q_OBJECT

public:
    // The revision must outlive the dialog; it changes only on OK.
    CRevisionDetailsDlg(COMRevision& revision, bool isNew, bool writable, QWidget* parent = nullptr);

    void accept() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void BuildControls();
    void ApplyInitialState();
    void ShowFields(const RevisionDetailsFields& fields);
    RevisionDetailsFields ControlFields() const;
    void OnLabelChanged();
    void OnBrowse();

    COMRevision& revision_;
    const bool isNew_;
    const bool writable_;
    QLineEdit* label_ = nullptr;
    QLineEdit* name_ = nullptr;
    QPlainTextEdit* description_ = nullptr;
    QPlainTextEdit* note_ = nullptr;
    QLineEdit* mappingFile_ = nullptr;
    QPushButton* browse_ = nullptr;
    QLabel* icon_ = nullptr;
    QPushButton* ok_ = nullptr;
    QPushButton* cancel_ = nullptr;
    CDialogResizer resizer_;
    bool attached_ = false;
};
