#pragma once

#include <QLabel>
#include <QString>

class QResizeEvent;

// A label whose lines, when one is too long for its width, give up
// characters in their middle, so that both ends of a path stay readable.
// The label keeps the text as it was given.
class MiddleElidedLabel final : public QLabel {
public:
    using QLabel::QLabel;

    void SetFullText(const QString& text);
    const QString& FullText() const { return fullText_; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void ShowElided();

    QString fullText_;
};
