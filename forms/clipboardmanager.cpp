/*
 * Carries a control's rows and texts to and from the system clipboard. Copy encodes the handler's
 * payload under the private format, and Paste decodes it and gives it back to the handler.
 * SetSource comes first: without a handler Copy, Paste and PasteText do nothing, while CopyText
 * works regardless.
 */
#include "forms/clipboardmanager.h"

#include "forms/dragdrophandler.h"
#include "forms/mimepayload.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

namespace {

const QMimeData* ClipboardData()
{
    return QGuiApplication::clipboard()->mimeData();
}

} // namespace

void CClipboardManager::SetSource(CDragDropHandler* handler, const QString& format)
{
    handler_ = handler;
    format_ = format;
}

void CClipboardManager::Copy() const
{
    if (handler_ == nullptr) return;
    auto* data = new QMimeData;
    data->setData(format_, EncodeForMime(handler_->WriteDragData()));
    // The clipboard takes ownership of the data, so it is not deleted here.
    QGuiApplication::clipboard()->setMimeData(data);
}

void CClipboardManager::CopyText(const std::wstring& text) const
{
    QGuiApplication::clipboard()->setText(QString::fromStdWString(text));
}

void CClipboardManager::Paste() const
{
    if (handler_ == nullptr) return;
    if (const std::optional<TransferPayload> payload = DecodeFromMime(ClipboardData(), format_)) {
        handler_->PasteData(*payload, Qt::CopyAction);
    }
}

std::wstring CClipboardManager::PasteText() const
{
    const QMimeData* data = ClipboardData();
    if (handler_ == nullptr || data == nullptr || !data->hasText()) return {};
    const std::wstring text = data->text().toStdWString();
    // "ab\r\ncd" gives "ab"; with no line end the search returns npos and substr keeps the whole
    // text.
    return text.substr(0, text.find_first_of(L"\r\n"));
}

bool CClipboardManager::CanPaste() const
{
    const QMimeData* data = ClipboardData();
    return data != nullptr && (data->hasFormat(format_) || data->hasText());
}

bool CClipboardManager::CanPasteText() const
{
    const QMimeData* data = ClipboardData();
    return data != nullptr && data->hasText();
}
