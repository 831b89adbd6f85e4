#include "app/frame/qtuidialogs.h"

void QtUiDialogs::RunRouteQueryDialog(LibraryDocument&, QWidget*) {}
