#pragma once

#include "dialogs/nodedlg/expandsubclassdlgrules.h"

#include <QDialog>

class QTreeWidget;
class QTreeWidgetItem;

inline constexpr int kSubclassOkId = 1;
inline constexpr int kSubclassCancelId = 2;
inline constexpr int kSubclassTreeId = 1002;

// "Choose Subclass": the subclass hierarchy below a class as a tree that is
// filled as the user opens its nodes; OK chooses the selected node's class.
class CExpandSubclassDlg : public QDialog {
    Q_OBJECT

public:
    // The class must outlive the dialog.
    explicit CExpandSubclassDlg(CCSClass& ofClass, QWidget* parent = nullptr);

    void accept() override;

    // The selected node's class after OK; none when nothing was selected.
    CCSClass* Chosen() const { return chosen_; }
    // The class a node of the tree carries.
    static CCSClass* ClassOf(const QTreeWidgetItem& item);

private:
    void BuildControls();
    QTreeWidgetItem* MakeNode(CCSClass& shown);
    void OnExpanded(QTreeWidgetItem* item);

    ExpandSubclassDlgRules rules_;
    QTreeWidget* tree_ = nullptr;
    CCSClass* chosen_ = nullptr;
};
