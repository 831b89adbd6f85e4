/*
 * Shows a modal box with a fixed title and version text over the owner.
 */
#include "app/frame/aboutbox.h"

#include <QMessageBox>
#include <QString>

void ShowAboutBox(QWidget* owner)
{
    QMessageBox::about(owner, QStringLiteral("About Tolvik Ferrano"),
                       QStringLiteral("Tolvik Ferrano V12 - tolvikHUB - BXR\nVersion 38.0"));
}
