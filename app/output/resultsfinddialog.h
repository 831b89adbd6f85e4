#pragma once

#include <QDialog>
#include <QString>
#include <QTextDocument>

class QCheckBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QTextEdit;

// How Find Next searches the text.
struct ResultsFindOptions {
    bool matchCase = false;
    bool wholeWord = false;
    bool up = false;
};

QTextDocument::FindFlags ToFindFlags(const ResultsFindOptions& options);

// The small find dialog of a results view: a text, match case, whole word, a
// direction and "Find Next", which selects the next match from the cursor in
// that direction. It stays open beside the view, which owns it.
class CResultsFindDialog final : public QDialog {
    Q_OBJECT

public:
    explicit CResultsFindDialog(QTextEdit& view);

    void SetFindText(const QString& text);
    void SetOptions(const ResultsFindOptions& options);
    ResultsFindOptions GetOptions() const;

    // Selects the next match in the view; false, saying so, when there is none.
    bool FindNext();

private:
    QTextEdit& view_;
    QLineEdit* findText_;
    QCheckBox* wholeWord_;
    QCheckBox* matchCase_;
    QRadioButton* up_;
    QRadioButton* down_;
    QLabel* notFound_;
};
