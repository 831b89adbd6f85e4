#pragma once

#include "shell/iprintdialogs.h"

#include <QPrinter>

// The print dialogs of a run with a window, over the printer it owns.
class QtPrintDialogs final : public IPrintDialogs {
public:
    QPrinter& GetPrinter() override { return printer_; }
    bool AskToPrint(QWidget* parent) override;
    void ShowPreview(QWidget* parent, const std::function<void(QPrinter&)>& paint) override;
    void EditPageSetup(QWidget* parent) override;

private:
    QPrinter printer_;
};
