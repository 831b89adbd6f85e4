#pragma once

class QPlainTextEdit;
class QWidget;

// A multi-line text field of a dialog: Enter starts a new line, while Tab
// and Shift+Tab move on to the next or previous control as from any other
// field, so that the keyboard never gets stuck in a description.
QPlainTextEdit* NewMultiLineEdit(QWidget* parent = nullptr);
