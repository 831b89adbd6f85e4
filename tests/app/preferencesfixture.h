#pragma once

#include "globalinclude/capturingsinks.h"
#include "platform/errorinfo.h"
#include "support/scoped_env.h"
#include "support/scoped_temp_folder.h"

#include <QLibraryInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QString>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace vxtest {

// A test with a configuration folder of its own: the settings store under its
// XDG_CONFIG_HOME, the product's QSettings per user and per machine beside it,
// and the module's log sinks captured with the threshold at its start-up value.
class PreferencesTest : public ::testing::Test {
protected:
    PreferencesTest()
        : userSettings_(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)),
          configHome_("XDG_CONFIG_HOME", temp_.Path().c_str()),
          capture_(LogSeverity::Detail)
    {
        // The program's own user settings are in the native format, whose
        // folder QSettings fixes at its first use, whatever XDG_CONFIG_HOME
        // says later: without its own, tests would share their recent files
        // and customised toolbars.
        for (const QSettings::Format format : {QSettings::NativeFormat, QSettings::IniFormat}) {
            QSettings::setPath(format, QSettings::UserScope, QString::fromStdString(temp_.Path()));
        }
        QSettings::setPath(QSettings::IniFormat, QSettings::SystemScope, QString::fromStdString(temp_.File("machine")));
        vx::com::SetErrorInfo(nullptr);
    }
    // The folders QSettings takes by default, so that later tests never write
    // into a folder that is gone.
    ~PreferencesTest() override
    {
        for (const QSettings::Format format : {QSettings::NativeFormat, QSettings::IniFormat}) {
            QSettings::setPath(format, QSettings::UserScope, userSettings_);
        }
        const QString machineSettings = QLibraryInfo::path(QLibraryInfo::SettingsPath);
        QSettings::setPath(QSettings::IniFormat, QSettings::SystemScope, machineSettings);
        vx::com::SetErrorInfo(nullptr);
    }

    std::string StoreFile() const { return temp_.File("Brenmark/ProductSettings.xml"); }
    std::wstring WideStoreFile() const { return temp_.WideFile("Brenmark/ProductSettings.xml"); }

    void WriteStore(const std::string& bytes) const
    {
        std::filesystem::create_directories(temp_.File("Brenmark"));
        WriteBytes(StoreFile(), bytes);
    }
    // Read-only as the system decides it: the owner's write bit cleared.
    void MakeStoreReadOnly() const
    {
        using std::filesystem::perms;
        std::filesystem::permissions(StoreFile(), perms::owner_write, std::filesystem::perm_options::remove);
    }
    // A store whose preferences node holds the given <Value> elements.
    void WritePreferenceValues(const std::string& values) const
    {
        WriteStore("<Settings><Node Name=\"ProductFamily\"><Node Name=\"VXBXR\"><Node Name=\"Preferences\">" + values +
                   "</Node></Node></Node></Settings>");
    }

    ScopedTempFolder temp_;
    QString userSettings_;
    ScopedEnv configHome_;
    ScopedModuleCapture capture_;
};

} // namespace vxtest
