#pragma once

#include "dialogs/classviewdlg/classviewdlgrules.h"

#include <QDialog>

class CCSClassView;
class COMVXClassLibrary;
class CVXClassStore;
class IUiDialogs;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

// "ClassView Properties": a class view's texts, custom properties,
// application data and the switches of its bindings, or a new view made on
// OK. Custom properties go through the dialogs' service on a copy; deleting
// a binding takes effect at once.
class CClassViewDlg : public QDialog {
    Q_OBJECT

public:
    // Null view: a new one, made on OK in the library (null: the root).
    CClassViewDlg(CVXClassStore& store, CCSClassView* view, COMVXClassLibrary* library, IUiDialogs& dialogs,
                  QWidget* parent = nullptr);

    // After OK: the view shown, made or adopted.
    CCSClassView* View() const { return rules_.View(); }

    void accept() override;

private:
    void BuildControls();
    void BuildBindingControls(int top);
    void ConnectControls();
    void ShowFields();
    void FillBindings();
    void ApplyFlags();
    ClassViewDlgFields EnteredFields() const;
    // The row the buttons act on; -1 with none.
    int MarkedRow() const;
    void ShowRow(int row);
    void OnNameChanged();
    void OnRowChanged();
    void OnSwitchClicked(BindingSwitch column, bool checked);
    void OnCellActivated(QTreeWidgetItem* item, int column);
    void OnDeleteBinding();
    void OnApplicationProperties();
    void OnCustomProperties();

    CVXClassStore& store_;
    IUiDialogs& dialogs_;
    ClassViewDlgRules rules_;
    QLineEdit* name_ = nullptr;
    QLineEdit* displayName_ = nullptr;
    QPlainTextEdit* description_ = nullptr;
    QComboBox* category_ = nullptr;
    QPushButton* application_ = nullptr;
    QPushButton* customProperties_ = nullptr;
    QTreeWidget* bindings_ = nullptr;
    QPushButton* delete_ = nullptr;
    QCheckBox* read_ = nullptr;
    QCheckBox* write_ = nullptr;
    QCheckBox* multiMap_ = nullptr;
    QLineEdit* library_ = nullptr;
    QPushButton* ok_ = nullptr;
    // The description as the edit showed it at first: the edit gives line
    // breaks back as "\n" alone, so an untouched text goes back as it was.
    QString shownDescription_;
};
