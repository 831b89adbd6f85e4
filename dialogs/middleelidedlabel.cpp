/*
 * Keeps the full text apart from the shown text and shortens it afresh on each new text or resize.
 */
#include "dialogs/middleelidedlabel.h"

#include <QFontMetrics>
#include <QResizeEvent>
#include <QStringList>

void MiddleElidedLabel::SetFullText(const QString& text)
{
    fullText_ = text;
    ShowElided();
}

void MiddleElidedLabel::resizeEvent(QResizeEvent* event)
{
    QLabel::resizeEvent(event);
    ShowElided();
}

void MiddleElidedLabel::ShowElided()
{
    const int width = contentsRect().width();
    QStringList lines = fullText_.split(QChar(u'\n'));
    // Starting from fullText_ rather than text() lets a widened label regain lost characters.
    for (QString& line : lines) line = fontMetrics().elidedText(line, Qt::ElideMiddle, width);
    setText(lines.join(QChar(u'\n')));
}
