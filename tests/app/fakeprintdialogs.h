#pragma once

#include "shell/iprintdialogs.h"

#include <QPrinter>
#include <QString>

#include <functional>

namespace vxtest {

// Stands in for the print dialogs: its printer writes a PDF file, Print is
// answered from the test, and the preview and page setup only count.
class FakePrintDialogs final : public IPrintDialogs {
public:
    explicit FakePrintDialogs(const QString& pdfPath)
    {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdfPath);
    }

    QPrinter& GetPrinter() override { return printer; }
    bool AskToPrint(QWidget*) override
    {
        ++printDialogs;
        return answerPrint;
    }
    void ShowPreview(QWidget*, const std::function<void(QPrinter&)>& paint) override
    {
        ++previews;
        previewPaint = paint;
    }
    void EditPageSetup(QWidget*) override { ++pageSetups; }

    QPrinter printer;
    bool answerPrint = true;
    int printDialogs = 0;
    int previews = 0;
    int pageSetups = 0;
    std::function<void(QPrinter&)> previewPaint;
};

} // namespace vxtest
