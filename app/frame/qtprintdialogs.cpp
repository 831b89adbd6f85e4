#include "app/frame/qtprintdialogs.h"

#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrintPreviewDialog>

bool QtPrintDialogs::AskToPrint(QWidget* parent)
{
    QPrintDialog dialog(&printer_, parent);
    return dialog.exec() == QDialog::Accepted;
}

void QtPrintDialogs::ShowPreview(QWidget* parent, const std::function<void(QPrinter&)>& paint)
{
    QPrintPreviewDialog dialog(&printer_, parent);
    QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog,
                     [&paint](QPrinter* printer) { paint(*printer); });
    dialog.exec();
}

void QtPrintDialogs::EditPageSetup(QWidget* parent)
{
    QPageSetupDialog dialog(&printer_, parent);
    // Cancel keeps the printer as it was; there is nothing else to do either way.
    (void)dialog.exec();
}
