#pragma once

class QWidget;

// Shows the reason a model setter or creator left on the thread when it
// refused an edit, through the installed error display.
void ShowThreadRefusal(QWidget* owner);
