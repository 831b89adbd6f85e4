#pragma once

#include "globalinclude/ownedstringarray.h"

#include <string>

class QComboBox;

// The editable combo box of a find text and its history. What the user typed
// stays exactly as typed: Enter adds nothing to the list and nothing is
// completed inline. The list holds the history newest first, the text is the
// newest entry (empty with no history).
void SetUpHistoryCombo(QComboBox& combo, const OwnedStringArray& history);

std::wstring HistoryComboText(const QComboBox& combo);
// The combo's text at the front of the history, by the 21-entry rule; an
// empty text leaves the history as it was.
void RememberHistoryComboText(const QComboBox& combo, OwnedStringArray& history);
