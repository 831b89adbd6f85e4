#pragma once

#include "classstore/transferpayload.h"

#include <QString>

#include <string>

class CDragDropHandler;

// A control's rows and cell texts on the clipboard: the rows in the private
// format, written and pasted by the handler; the texts as plain text.
class CClipboardManager {
public:
    // The Qt clipboard needs no owner window: the handler is the source.
    void SetSource(CDragDropHandler* handler, const QString& format = kTransferMimeType);

    // The handler's payload replaces the clipboard's content.
    void Copy() const;
    void CopyText(const std::wstring& text) const;
    // A payload of this run on the clipboard goes to the handler's PasteData
    // as a copy; anything else is left alone.
    void Paste() const;
    // The clipboard's text up to its first line end; empty without a handler.
    std::wstring PasteText() const;
    // The clipboard holds the private format or text.
    bool CanPaste() const;
    bool CanPasteText() const;
    // The clipboard always takes a copy.
    bool CanCopy() const { return true; }

private:
    CDragDropHandler* handler_ = nullptr;
    QString format_ = kTransferMimeType;
};
