#include "app/settings/applicationidentity.h"

#include <QCoreApplication>

#include <clocale>

void SetUpApplicationIdentity()
{
    QCoreApplication::setOrganizationName(QStringLiteral("Brenmark"));
    QCoreApplication::setApplicationName(QStringLiteral("Tolvik Ferrano"));
    // Qt has taken the user's locale; the model reads and writes numbers in "C".
    std::setlocale(LC_NUMERIC, "C");
}
