#pragma once

#include <QLineEdit>
#include <QString>

// An edit for a real number in the user's notation: it shows a number with
// the user's decimal separator, reads one back, and keeps its text to what a
// number can hold (digits, one separator, sign and exponent characters),
// however the text comes in: typed, pasted or dropped. A text that would
// read as infinity, not-a-number or a number out of range is refused whole.
// Every refusal beeps, except a second separator typed, which is dropped
// silently.
class CRealEdit : public QLineEdit {
    Q_OBJECT

public:
    // The separator is the system locale's unless one is given.
    explicit CRealEdit(QWidget* parent = nullptr);
    CRealEdit(QChar separator, QWidget* parent);

    QChar Separator() const { return separator_; }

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

signals:
    // Input was refused; the beep has sounded.
    void inputRefused();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    // Whether the typed character is kept; the separator into an empty edit
    // is handled here and consumed.
    bool AcceptTyped(QChar typed);

    QChar separator_;
    QString remembered_;
    bool showingValue_ = false;
};

// The first character of the system locale's decimal point, '.' when it
// gives none.
QChar SystemDecimalSeparator();
