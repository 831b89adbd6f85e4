/*
 * Reads one setting as wide text, choosing by the type QSettings reports for it.
 */
#include "app/settings/productsettings.h"

#include <QMetaType>
#include <QStringList>
#include <QVariant>

HRESULT ReadSettingsString(QSettings& settings, const QString& group, const QString& name, std::wstring& out)
{
    const QString key = group.isEmpty() ? name : group + QLatin1Char('/') + name;
    const QVariant value = settings.value(key);
    switch (value.typeId()) {
    case QMetaType::QString:
        out = value.toString().toStdWString();
        return S_OK;
    // An unquoted comma in an INI value makes QSettings return a list: a,b gives "a" here, and an
    // empty list gives an empty text with S_OK.
    case QMetaType::QStringList: {
        const QStringList texts = value.toStringList();
        out = texts.isEmpty() ? std::wstring() : texts.front().toStdWString();
        return S_OK;
    }
    default:
        return E_FAIL;
    }
}
