#include "dialogs/multilineedit.h"

#include <QPlainTextEdit>

QPlainTextEdit* NewMultiLineEdit(QWidget* parent)
{
    auto* edit = new QPlainTextEdit(parent);
    edit->setTabChangesFocus(true);
    return edit;
}
