#pragma once

#include "dialogs/disciplinedlg/disciplinedlgrules.h"

#include <QDialog>

#include <string>
#include <vector>

class EditableListBox;
class QComboBox;
class QPushButton;

inline constexpr int kDisciplineOkId = 1;
inline constexpr int kDisciplineCancelId = 2;
inline constexpr int kDisciplineListId = 1049;
inline constexpr int kDisciplineComboId = 1157;

// "Choose Disciplines": the chosen names in a list edited in place, and the
// names chosen earlier in this dialog to pick from. After OK the list is the
// rows sorted without duplicates; after Cancel it is what the caller gave.
class CDisciplineDlg : public QDialog {
    Q_OBJECT

public:
    // The set of names chosen before must outlive the dialog.
    CDisciplineDlg(std::vector<std::wstring> disciplines, SortedStringSet& chosenNames, QWidget* parent = nullptr);

    void accept() override;

    const std::vector<std::wstring>& Disciplines() const { return rules_.Disciplines(); }

private:
    void BuildControls();
    void OnNamePicked(int index);

    DisciplineDlgRules rules_;
    EditableListBox* list_ = nullptr;
    QComboBox* combo_ = nullptr;
};
