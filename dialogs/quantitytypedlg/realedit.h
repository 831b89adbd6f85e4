#pragma once

#include <QLineEdit>
#include <QString>

#include <optional>
#include <string>
#include <utility>

class RealEditValidator;

// An edit for a real number in the user's notation: it shows a number with
// the user's decimal separator, reads one back, and keeps its text to what a
// number can hold (digits, one separator, sign and exponent characters),
// however the text comes in: typed, pasted or dropped. A text that would
// read as infinity, not-a-number or a number out of range is refused whole.
// Every refusal beeps and says why at the field, except a second separator
// typed, which is dropped silently. The refusal stands until the user's next
// edit, so that the text left behind (1e99 of a typed 1e999) is not taken
// for the number the user meant.
class CRealEdit : public QLineEdit {
    Q_OBJECT

public:
    // The separator is the system locale's unless one is given.
    explicit CRealEdit(QWidget* parent = nullptr);
    CRealEdit(QChar separator, QWidget* parent);

    QChar Separator() const { return separator_; }
    // The field's name in what the user is told, "Number" until set.
    void SetFieldName(std::wstring name) { fieldName_ = std::move(name); }

    // Shows the number, silently even where the user could not have typed
    // it; when remember is set, the text shown is what IsChanged compares
    // with from now on.
    void SetValue(double value, bool remember);
    // The number the text holds; 0 when it holds none.
    double GetValue() const;
    // The text differs, without regard to case, from the one last remembered.
    bool IsChanged() const;
    // Beeps and tells the listeners, for a refusal the edit or its dialog made.
    void Refuse();
    // What the last refusal of the user's input told, while no later edit of
    // the user's has replaced it.
    const std::optional<std::wstring>& StandingRefusal() const { return standingRefusal_; }
    // What the user is told about the text the edit holds now, should it be
    // refused: as the refusal of input words it.
    std::wstring RefusalOfText() const;

signals:
    // Input was refused; the beep has sounded.
    void inputRefused();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    // Whether the typed character is kept; the separator into an empty edit
    // is handled here and consumed.
    bool AcceptTyped(QChar typed);
    // The text the typed character would leave.
    QString TextTyping(QChar typed) const;
    // The user's text was refused: says why at the field, keeps it standing
    // and beeps.
    void RefuseInput(const QString& refused);

    QChar separator_;
    QString remembered_;
    bool showingValue_ = false;
    std::wstring fieldName_ = L"Number";
    std::optional<std::wstring> standingRefusal_;
    RealEditValidator* validator_ = nullptr;
};

// The first character of the system locale's decimal point, '.' when it
// gives none.
QChar SystemDecimalSeparator();
