#include "app/settings/applicationidentity.h"

#include "shell/programicon.h"

#include <QGuiApplication>

#include <clocale>

void SetUpApplicationIdentity()
{
    QCoreApplication::setOrganizationName(QStringLiteral("Brenmark"));
    QCoreApplication::setApplicationName(QStringLiteral("Tolvik Ferrano"));
    // Every window shows the program's icon unless it sets its own; a Wayland
    // desktop takes it from the registered desktop entry of this name instead.
    QGuiApplication::setWindowIcon(ProgramIcon());
    QGuiApplication::setDesktopFileName(QStringLiteral("vxbxr"));
    // Qt has taken the user's locale; the model reads and writes numbers in "C".
    std::setlocale(LC_NUMERIC, "C");
}
