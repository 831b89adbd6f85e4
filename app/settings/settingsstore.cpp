#include "app/settings/settingsstore.h"

#include "app/settings/settingsfile.h"
#include "platform/errorinfo.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QString>

#include <utility>

SettingsStore::SettingsStore(std::wstring path) : path_(std::move(path)) {}

std::wstring SettingsStore::DefaultPath()
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    return (folder + QStringLiteral("/Brenmark/ProductSettings.xml")).toStdWString();
}

HRESULT SettingsStore::Prepare()
{
    if (prepared_) return *prepared_;
    HRESULT hr = ReadSettingsFile(path_, top_);
    if (hr == STG_E_FILENOTFOUND) {
        // No file yet is the normal state of a new user, not an error.
        vx::com::SetErrorInfo(nullptr);
        hr = S_FALSE;
    }
    prepared_ = hr;
    return hr;
}

HRESULT SettingsStore::Save() const
{
    // A folder that cannot be made shows as the write's own failure below.
    (void)QDir().mkpath(QFileInfo(QString::fromStdWString(path_)).absolutePath());
    return WriteSettingsFile(path_, top_);
}
