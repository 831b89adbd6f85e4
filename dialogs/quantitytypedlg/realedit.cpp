#include "dialogs/quantitytypedlg/realedit.h"

#include "dialogs/quantitytypedlg/realtext.h"
#include "shell/qstringwide.h"

#include <QApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLocale>
#include <QValidator>

#include <algorithm>
#include <array>

namespace {

// Judges every text the user's editing would leave, so a paste or a drop
// meets the same rule as typing; a refused text leaves the edit as it was.
class RealEditValidator final : public QValidator {
public:
    RealEditValidator(wchar_t separator, QObject* parent) : QValidator(parent), separator_(separator) {}

    State validate(QString& input, int&) const override
    {
        return IsRealEditText(ToWide(input), separator_) ? Acceptable : Invalid;
    }

private:
    wchar_t separator_;
};

// Editing commands whose keys also carry a control character; they edit
// rather than type.
bool IsEditingShortcut(const QKeyEvent& event)
{
    static constexpr std::array kCommands{QKeySequence::SelectAll, QKeySequence::Copy, QKeySequence::Cut,
                                          QKeySequence::Paste,     QKeySequence::Undo, QKeySequence::Redo};
    return std::any_of(kCommands.begin(), kCommands.end(),
                       [&](QKeySequence::StandardKey command) { return event.matches(command); });
}

wchar_t WideSeparator(QChar separator) { return static_cast<wchar_t>(separator.unicode()); }

} // namespace

QChar SystemDecimalSeparator()
{
    const QString point = QLocale::system().decimalPoint();
    return point.isEmpty() ? QChar(u'.') : point.front();
}

CRealEdit::CRealEdit(QWidget* parent) : CRealEdit(SystemDecimalSeparator(), parent) {}

CRealEdit::CRealEdit(QChar separator, QWidget* parent) : QLineEdit(parent), separator_(separator)
{
    setValidator(new RealEditValidator(WideSeparator(separator_), this));
    // The line edit reports every text its validator refuses, the program's
    // own included; only the user's are heard.
    connect(this, &QLineEdit::inputRejected, this, [this] {
        if (!showingValue_) Refuse();
    });
}

void CRealEdit::SetValue(double value, bool remember)
{
    const QString text = ToQString(RealToText(value, WideSeparator(separator_)));
    if (remember) remembered_ = text;
    showingValue_ = true;
    setText(text);
    showingValue_ = false;
}

double CRealEdit::GetValue() const { return RealFromText(ToWide(text()), WideSeparator(separator_)); }

bool CRealEdit::IsChanged() const { return text().compare(remembered_, Qt::CaseInsensitive) != 0; }

void CRealEdit::Refuse()
{
    QApplication::beep();
    emit inputRefused();
}

void CRealEdit::keyPressEvent(QKeyEvent* event)
{
    // Keys that type nothing (moves, Delete) and the ones the dialog acts on
    // keep their usual meaning; some platforms give Delete a text.
    const int key = event->key();
    const bool passes = event->text().isEmpty() || key == Qt::Key_Delete || key == Qt::Key_Return ||
                        key == Qt::Key_Enter || key == Qt::Key_Escape || key == Qt::Key_Backspace ||
                        IsEditingShortcut(*event);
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
    Refuse();
    return false;
}
