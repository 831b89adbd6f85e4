#pragma once

#include "globalinclude/capturingsinks.h"
#include "platform/errorinfo.h"
#include "support/scoped_env.h"
#include "support/scoped_temp_folder.h"

#include <QSettings>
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
        : configHome_("XDG_CONFIG_HOME", temp_.Path().c_str()), capture_(LogSeverity::Detail)
    {
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, QString::fromStdString(temp_.Path()));
        QSettings::setPath(QSettings::IniFormat, QSettings::SystemScope, QString::fromStdString(temp_.File("machine")));
        vx::com::SetErrorInfo(nullptr);
    }
    ~PreferencesTest() override { vx::com::SetErrorInfo(nullptr); }

    std::string StoreFile() const { return temp_.File("Brenmark/ProductSettings.xml"); }
    std::wstring WideStoreFile() const { return temp_.WideFile("Brenmark/ProductSettings.xml"); }

    void WriteStore(const std::string& bytes) const
    {
        std::filesystem::create_directories(temp_.File("Brenmark"));
        WriteBytes(StoreFile(), bytes);
    }
    // A store whose preferences node holds the given <Value> elements.
    void WritePreferenceValues(const std::string& values) const
    {
        WriteStore("<Settings><Node Name=\"ProductFamily\"><Node Name=\"VXBXR\"><Node Name=\"Preferences\">" + values +
                   "</Node></Node></Node></Settings>");
    }

    ScopedTempFolder temp_;
    ScopedEnv configHome_;
    ScopedModuleCapture capture_;
};

} // namespace vxtest
