/*
 * Checks which base folder a new library is offered. The parameterized cases write a workspace
 * path to the system-wide settings, or none, and compare NewLibraryMachineFolder with that path
 * plus "/DataModel" or with a path below HOME. The last test follows NewLibraryBaseFolder, whose
 * remembered folder takes over from the settings once it is set.
 */
#include "dialogs/newlibraryfolder.h"

#include "newlibrarytestsupport.h"
#include "support/scoped_env.h"

#include <QSettings>
#include <QString>

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

struct NewLibMachineCase {
    const char* label;
    // Without a value the setting is not written at all; the "Empty" case writes an empty one.
    std::optional<QString> workspace;
    std::optional<std::wstring> folder;  // none: the home folder's stand-in
};

class NewLibraryMachineFolders : public newlibtest::NewLibraryTest,
                                 public ::testing::WithParamInterface<NewLibMachineCase> {
protected:
    void WriteWorkspace(const QString& value)
    {
        QSettings machine(QSettings::IniFormat, QSettings::SystemScope, QStringLiteral("Brenmark"),
                          QStringLiteral("Setup"));
        machine.setValue(QStringLiteral("Products/VX380/Destinations/WorkspaceLibraries_380"), value);
        // Flushes the value to the ini file before the code under test looks it up.
        machine.sync();
    }

    // Fixes the start of the fallback path that the test below spells out.
    vxtest::ScopedEnv home_{"HOME", "/home/ann"};
};

// The setup's workspace folder gets "DataModel" below it; without a usable
// one the home folder stands in for the drive.
TEST_P(NewLibraryMachineFolders, ComeFromTheSetupElseFromTheHomeFolder)
{
    if (GetParam().workspace) WriteWorkspace(*GetParam().workspace);
    const std::wstring fallback =
        L"/home/ann/TolvikQuorinServer/Ferrano38.0/WorkspaceLibraries/DataModel/StandardModel";
    EXPECT_EQ(NewLibraryMachineFolder(), GetParam().folder.value_or(fallback));
}

// The limit counts the workspace alone: 1024 characters pass and give a folder of 1034 with
// "/DataModel", while 1025 fall back to the home folder.
INSTANTIATE_TEST_SUITE_P(
    Settings, NewLibraryMachineFolders,
    ::testing::Values(NewLibMachineCase{"Workspace", QStringLiteral("/srv/ws"), L"/srv/ws/DataModel"},
                      NewLibMachineCase{"WorkspaceWithSlash", QStringLiteral("/srv/ws/"), L"/srv/ws/DataModel"},
                      NewLibMachineCase{"Longest", QString(1024, QLatin1Char('w')),
                                        std::wstring(1024, L'w') + L"/DataModel"},
                      NewLibMachineCase{"TooLong", QString(1025, QLatin1Char('w')), std::nullopt},
                      NewLibMachineCase{"Empty", QString(), std::nullopt},
                      NewLibMachineCase{"Missing", std::nullopt, std::nullopt}),
    [](const auto& info) { return std::string(info.param.label); });

// The first dialog of a run starts with the machine's folder and remembers
// it; later ones start with the folder remembered last.
TEST_F(NewLibraryMachineFolders, TheFirstDialogRemembersTheMachinesFolder)
{
    WriteWorkspace(QStringLiteral("/srv/ws"));
    EXPECT_EQ(NewLibraryBaseFolder::Initial(), L"/srv/ws/DataModel");
    EXPECT_EQ(NewLibraryBaseFolder::Remembered(), L"/srv/ws/DataModel");

    NewLibraryBaseFolder::Remember(L"/t/mine");
    // A changed setting must no longer matter, as a folder is already remembered.
    WriteWorkspace(QStringLiteral("/srv/other"));
    EXPECT_EQ(NewLibraryBaseFolder::Initial(), L"/t/mine");
}

} // namespace
