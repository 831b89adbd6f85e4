#pragma once

#include <QLineEdit>

// The name edit of the new library dialog. The characters a library name
// refuses never reach its text, however they come: typed, pasted, dropped or
// set. Each refusal beeps once, whatever number of characters it dropped.
class CEditLibraryName : public QLineEdit {
    Q_OBJECT

public:
    explicit CEditLibraryName(QWidget* parent = nullptr);

signals:
    // Characters were refused; the beep has sounded.
    void charactersRefused();

private:
    void Refuse();
};
