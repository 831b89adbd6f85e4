/*
 * Helpers that fill combos and adjust fonts, colours and sizes for the item dialogs. Type codes
 * reach the combo as text and come back as text, so a row's position carries no meaning.
 */
#include "dialogs/itemdialog/itemdialogwidgets.h"

#include "classstore/vxclassstore.h"
#include "dialogs/itemdialog/itemdialogrules.h"
#include "globalinclude/userpromptregistry.h"
#include "platform/nocase.h"
#include "shell/qstringwide.h"

#include <QComboBox>
#include <QPalette>
#include <QWidget>

void InsertSortedNoCase(QComboBox& combo, const QString& text)
{
    const std::wstring wide = ToWide(text);
    // The scan relies on entries that are already sorted. An equal name goes after those present:
    // "b" put into "A", "B", "C" lands at index 2.
    int at = 0;
    while (at < combo.count() && vx::CompareNoCase(ToWide(combo.itemText(at)), wide) <= 0) ++at;
    combo.insertItem(at, text);
}

void FillComboBox(QComboBox& combo, const OwnedStringArray& texts)
{
    for (const OwnedString& text : texts) combo.addItem(ToQString(text.view()));
    combo.setEditText(texts.size() > 0 ? ToQString(texts[0].view()) : QString());
}

void FillCategoryCombo(QComboBox& combo, const CVXClassStore& store, const wchar_t* current)
{
    combo.clear();
    for (const OwnedString& name : store.GetCategoryNames()) InsertSortedNoCase(combo, ToQString(name.view()));
    // Set last, because the first item added to an empty combo becomes current and brings its own
    // text.
    combo.setEditText(ToQString(current != nullptr ? std::wstring_view(current) : std::wstring_view()));
}

void FillDataTypeCombo(QComboBox& combo, bool withObject)
{
    combo.clear();
    for (const std::wstring& entry : DataTypeEntries(withObject)) combo.addItem(ToQString(entry));
}

void SelectDataType(QComboBox& combo, std::int32_t type)
{
    const std::wstring text = DataTypeText(type);
    // findText gives -1 for an entry the list lacks, which clears the selection just as the
    // explicit -1 does.
    combo.setCurrentIndex(text.empty() ? -1 : combo.findText(ToQString(text), Qt::MatchFixedString));
}

std::int32_t SelectedDataType(const QComboBox& combo)
{
    return combo.currentIndex() < 0 ? 0 : ParseDataTypeText(ToWide(combo.currentText()));
}

bool ShowDuplicateName(const wchar_t* text, PromptIcon icon)
{
    UserPromptRegistry::Current().Ask({text, {}, icon, PromptButtons::Ok});
    return false;
}

QFont BoldFont(const QFont& font)
{
    QFont bold(font);
    bold.setBold(true);
    return bold;
}

void SetTextRed(QWidget& edit)
{
    QPalette palette = edit.palette();
    palette.setColor(QPalette::Text, Qt::red);
    edit.setPalette(palette);
}

void LockMinimumSize(QWidget& dialog)
{
    // Takes the size of this moment, so call it once the dialog has its opening size.
    dialog.setMinimumSize(dialog.size());
}
