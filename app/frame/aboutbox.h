#pragma once

class QWidget;

// The About box of the product family: the program's title and version, over
// owner (the main window or its active popup; null for none).
void ShowAboutBox(QWidget* owner);
