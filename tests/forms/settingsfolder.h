#pragma once

#include "support/scoped_env.h"
#include "support/scoped_temp_folder.h"

#include <QLibraryInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QString>
#include <gtest/gtest.h>

#include <memory>

namespace vxtest {

// A test with a configuration folder of its own: XDG_CONFIG_HOME and the
// QSettings INI files per user point into it for the test's length.
class SettingsFolderTest : public ::testing::Test {
protected:
    SettingsFolderTest()
        : userSettings_(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)),
          configHome_("XDG_CONFIG_HOME", temp_.Path().c_str())
    {
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, QString::fromStdString(temp_.Path()));
    }
    ~SettingsFolderTest() override
    {
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, userSettings_);
    }

    // The product's settings per user, as the shell opens them.
    static std::unique_ptr<QSettings> ProductSettings()
    {
        return std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Brenmark"),
                                           QStringLiteral("Tolvik Ferrano"));
    }

    ScopedTempFolder temp_;
    QString userSettings_;
    ScopedEnv configHome_;
};

} // namespace vxtest
