#pragma once

#include "globalinclude/ownedstringarray.h"
#include "globalinclude/userprompt.h"
#include "shell/threadrefusal.h"

#include <QFont>
#include <QString>

#include <cstdint>

class CVXClassStore;
class QComboBox;
class QWidget;

// The widget side of what every item property dialog does alike.

// Sorted combos and lists insert each entry at its place, A-Z folded, as
// the rest of the program compares names.
void InsertSortedNoCase(QComboBox& combo, const QString& text);
// Appends every text in order and shows the first (nothing when there is
// none). The combo is not cleared first.
void FillComboBox(QComboBox& combo, const OwnedStringArray& texts);
// The store's category names, sorted, with the current category as the text.
void FillCategoryCombo(QComboBox& combo, const CVXClassStore& store, const wchar_t* current);

// The data type list (without "Object" for class view attributes).
void FillDataTypeCombo(QComboBox& combo, bool withObject);
// Selects the type's entry; a type the list lacks leaves nothing selected.
void SelectDataType(QComboBox& combo, std::int32_t type);
// The selected entry's type; 0 when nothing is selected.
std::int32_t SelectedDataType(const QComboBox& combo);

// The duplicate-name box: the text with an OK button alone. Always false, so
// that OK can return it as "not confirmed".
bool ShowDuplicateName(const wchar_t* text, PromptIcon icon = PromptIcon::Information);

QFont BoldFont(const QFont& font);
// The text of a line edit drawn red, as a role class the association does
// not give itself.
void SetTextRed(QWidget& edit);
// A resizable dialog never shrinks below the size it opened with.
void LockMinimumSize(QWidget& dialog);
