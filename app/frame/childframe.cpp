/*
 * Wraps a view in an MDI frame that deletes itself once closed; frameGoing goes out on an accepted
 * close and again from the destructor, so a receiver must bear hearing it twice for one frame.
 */
#include "app/frame/childframe.h"

#include "shell/qstringwide.h"

#include <QCloseEvent>

namespace {
const QString kPlaceholder = QStringLiteral("[*]");
}

CChildFrame::CChildFrame(QWidget* view, ICommandTarget* viewTarget, QWidget* parent)
    : QMdiSubWindow(parent), viewTarget_(viewTarget)
{
    setAttribute(Qt::WA_DeleteOnClose);
    if (view != nullptr) setWidget(view);
}

CChildFrame::~CChildFrame()
{
    emit frameGoing(this);
}

void CChildFrame::SetCaption(std::wstring_view caption)
{
    setWindowTitle(EscapeTitlePlaceholder(ToQString(caption)));
}

std::wstring CChildFrame::GetCaption() const
{
    // Undoes the doubled mark in the title: "A[*][*]" reads back as "A[*]".
    QString caption = windowTitle();
    return ToWide(caption.replace(kPlaceholder + kPlaceholder, kPlaceholder));
}

void CChildFrame::closeEvent(QCloseEvent* event)
{
    QMdiSubWindow::closeEvent(event);
    if (event->isAccepted()) emit frameGoing(this);
}
