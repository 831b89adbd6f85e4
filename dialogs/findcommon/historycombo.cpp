/*
 * Fills an editable combo box from a history and puts its text back into that history.
 */
#include "dialogs/findcommon/historycombo.h"

#include "dialogs/itemdialog/itemdialogwidgets.h"
#include "shell/qstringwide.h"

#include <QComboBox>

void SetUpHistoryCombo(QComboBox& combo, const OwnedStringArray& history)
{
    combo.setEditable(true);
    combo.setInsertPolicy(QComboBox::NoInsert);
    // Making the combo editable installs a default completer, so this must follow setEditable to
    // remove it.
    combo.setCompleter(nullptr);
    combo.clear();
    FillComboBox(combo, history);
    if (history.size() == 0) combo.setEditText(QString());
}

std::wstring HistoryComboText(const QComboBox& combo) { return ToWide(combo.currentText()); }

void RememberHistoryComboText(const QComboBox& combo, OwnedStringArray& history)
{
    const std::wstring text = HistoryComboText(combo);
    AddRecent(history, text.c_str());
}
