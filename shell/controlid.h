#pragma once

class QWidget;

// The id a dialog's control has in the command and dialog tables. Dialogs
// give it to every control those tables name, so that anchors, tests and
// traces find the control by the same number.
void SetControlId(QWidget& control, int id);
// The control's id; -1 when it has none.
int ControlId(const QWidget& control);
