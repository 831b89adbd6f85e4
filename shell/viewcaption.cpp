/*
 * Sets a view's caption on its MDI frame or on the view itself, escaping it for the frame only.
 */
#include "shell/viewcaption.h"

#include "shell/qstringwide.h"

#include <QMdiSubWindow>

QString EscapeTitlePlaceholder(const QString& caption)
{
    // Qt shows a doubled placeholder as one literal "[*]".
    const QString placeholder = QStringLiteral("[*]");
    QString escaped = caption;
    // "A[*]" becomes "A[*][*]".
    return escaped.replace(placeholder, placeholder + placeholder);
}

void SetViewCaption(QWidget& view, std::wstring_view caption)
{
    // Only the direct parent counts; without one the cast gives null and the view's own title is
    // set.
    if (auto* frame = qobject_cast<QMdiSubWindow*>(view.parentWidget())) {
        frame->setWindowTitle(EscapeTitlePlaceholder(ToQString(caption)));
    } else {
        view.setWindowTitle(ToQString(caption));
    }
}
