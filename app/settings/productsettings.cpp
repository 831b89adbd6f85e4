/*
 * Opens the product's INI settings and builds the versioned key path for values in them.
 */
#include "app/settings/productsettings.h"

std::unique_ptr<QSettings> OpenProductSettings(QSettings::Scope scope)
{
    return std::make_unique<QSettings>(QSettings::IniFormat, scope, QString::fromLatin1(kSettingsOrganization),
                                       QString::fromLatin1(kSettingsApplication));
}

QString GetProductRegistryPath(const QString& subKey)
{
    QString path = QStringLiteral("38.0");
    if (!subKey.isEmpty()) {
        path += QLatin1Char('/');
        // replace works in place, so it runs on a copy of the caller's sub key.
        path += QString(subKey).replace(QLatin1Char('\\'), QLatin1Char('/'));
    }
    return path;
}
