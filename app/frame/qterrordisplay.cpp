#include "app/frame/qterrordisplay.h"

#include "app/frame/errorboxtext.h"
#include "shell/qstringwide.h"
#include "globalinclude/errortext.h"

#include <QApplication>
#include <QMessageBox>

namespace {

// The elements of an error chain, one per line; nothing for a plain text,
// which the box's text already shows whole.
QString ChainDetails(std::wstring_view description)
{
    if (!IsVXErrorText(description)) return {};
    QString details = ToQString(description);
    details.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return details;
}

} // namespace

void QtErrorDisplay::Show(std::wstring_view description, WindowHandle /*owner*/)
{
    if (description.empty()) return;
    QMessageBox box(QMessageBox::Warning, QApplication::applicationDisplayName(), ToQString(ErrorBoxText(description)),
                    QMessageBox::Ok, mainWindow_);
    box.setDetailedText(ChainDetails(description));
    box.exec();
}
