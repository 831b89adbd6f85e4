#include "dialogs/quantitytypedlg/realedit.h"

#include "dialogs/quantitytypedlg/realrefusal.h"
#include "dialogs/quantitytypedlg/realtext.h"
#include "shell/qstringwide.h"

#include <QApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLocale>
#include <QToolTip>
#include <QValidator>

#include <algorithm>
#include <array>

// Judges every text the user's editing would leave, so a paste or a drop
// meets the same rule as typing; a refused text leaves the edit as it was,
// and is kept for the edit to say why.
class RealEditValidator final : public QValidator {
public:
    RealEditValidator(wchar_t separator, QObject* parent) : QValidator(parent), separator_(separator) {}

    State validate(QString& input, int&) const override
    {
        if (IsRealEditText(ToWide(input), separator_)) return Acceptable;
        lastRefused_ = input;
        return Invalid;
    }

    const QString& LastRefused() const { return lastRefused_; }

private:
    wchar_t separator_;
    mutable QString lastRefused_;
};

namespace {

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
    validator_ = new RealEditValidator(WideSeparator(separator_), this);
    setValidator(validator_);
    // The line edit reports every text its validator refuses, the program's
    // own included; only the user's are heard.
    connect(this, &QLineEdit::inputRejected, this, [this] {
        if (!showingValue_) RefuseInput(validator_->LastRefused());
    });
    connect(this, &QLineEdit::textEdited, this, [this] { standingRefusal_.reset(); });
}

void CRealEdit::SetValue(double value, bool remember)
{
    const QString text = ToQString(RealToText(value, WideSeparator(separator_)));
    if (remember) remembered_ = text;
    showingValue_ = true;
    setText(text);
    showingValue_ = false;
    standingRefusal_.reset();
}

double CRealEdit::GetValue() const { return RealFromText(ToWide(text()), WideSeparator(separator_)); }

bool CRealEdit::IsChanged() const { return text().compare(remembered_, Qt::CaseInsensitive) != 0; }

void CRealEdit::Refuse()
{
    QApplication::beep();
    emit inputRefused();
}

std::wstring CRealEdit::RefusalOfText() const
{
    const std::wstring shown = ToWide(text());
    const wchar_t separator = WideSeparator(separator_);
    const RealTextFault fault = RealEditFault(shown, separator).value_or(RealTextFault::NotFinite);
    return RealRefusalMessage(fieldName_, shown, fault, separator);
}

void CRealEdit::RefuseInput(const QString& refused)
{
    const wchar_t separator = WideSeparator(separator_);
    const std::wstring wide = ToWide(refused);
    const RealTextFault fault = RealEditFault(wide, separator).value_or(RealTextFault::Character);
    standingRefusal_ = RealRefusalMessage(fieldName_, wide, fault, separator);
    QToolTip::showText(mapToGlobal(QPoint(0, height())), ToQString(*standingRefusal_), this);
    Refuse();
}

QString CRealEdit::TextTyping(QChar typed) const
{
    QString result = text();
    int at = cursorPosition();
    if (hasSelectedText()) {
        at = selectionStart();
        result.remove(at, selectedText().size());
    }
    return result.insert(at, typed);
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
    RefuseInput(TextTyping(typed));
    return false;
}
