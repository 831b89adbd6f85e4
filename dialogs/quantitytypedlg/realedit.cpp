#include "dialogs/quantitytypedlg/realedit.h"

#include "dialogs/quantitytypedlg/realtext.h"
#include "shell/qstringwide.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLocale>

QChar SystemDecimalSeparator()
{
    const QString point = QLocale::system().decimalPoint();
    return point.isEmpty() ? QChar(u'.') : point.front();
}

CRealEdit::CRealEdit(QWidget* parent) : CRealEdit(SystemDecimalSeparator(), parent) {}

CRealEdit::CRealEdit(QChar separator, QWidget* parent) : QLineEdit(parent), separator_(separator) {}

void CRealEdit::SetValue(double value, bool remember)
{
    const QString text = ToQString(RealToText(value, static_cast<wchar_t>(separator_.unicode())));
    if (remember) remembered_ = text;
    setText(text);
}

double CRealEdit::GetValue() const
{
    return RealFromText(ToWide(text()), static_cast<wchar_t>(separator_.unicode()));
}

bool CRealEdit::IsChanged() const
{
    return text().compare(remembered_, Qt::CaseInsensitive) != 0;
}

void CRealEdit::keyPressEvent(QKeyEvent* event)
{
    // Keys that type nothing (moves, Delete) and the ones the dialog acts on
    // keep their usual meaning; some platforms give Delete a text.
    const int key = event->key();
    const bool passes = event->text().isEmpty() || key == Qt::Key_Delete || key == Qt::Key_Return ||
                        key == Qt::Key_Enter || key == Qt::Key_Escape || key == Qt::Key_Backspace;
    if (passes || AcceptTyped(event->text().front())) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    event->accept();
}

bool CRealEdit::AcceptTyped(QChar typed)
{
    if (typed == separator_) {
        if (text().isEmpty()) {
            setText(QStringLiteral("0") + separator_);
            setCursorPosition(2);
            return false;
        }
        return !text().contains(separator_);
    }
    if (typed.isDigit() && typed.unicode() < 128) return true;
    if (typed == u'+' || typed == u'-' || typed == u'E' || typed == u'e') return true;
    QApplication::beep();
    return false;
}
