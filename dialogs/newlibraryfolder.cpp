/*
 * Keeps one folder string for the whole process and fills it on demand. Initial asks the machine
 * settings only while the string is empty, then serves the remembered value; Remember replaces it.
 * The settings lookup falls back to a path under the home folder when the recorded value is
 * unusable.
 */
#include "dialogs/newlibraryfolder.h"

#include "shell/qstringwide.h"
#include "platform/format.h"

#include <QDir>
#include <QSettings>
#include <QVariant>

#include <cstdint>
#include <utility>

namespace {

constexpr char kNewLibraryWorkspaceKey[] = "Products/VX380/Destinations/WorkspaceLibraries_380";
// The setting is taken only when it fits the buffer the setup wrote it for.
constexpr qsizetype kNewLibraryMaxWorkspaceBytes = 1024;
constexpr std::int32_t kNewLibraryMajorVersion = 38;
constexpr std::int32_t kNewLibraryMinorVersion = 0;

std::wstring& RememberedNewLibraryFolder()
{
    static std::wstring folder;
    return folder;
}

} // namespace

std::wstring NewLibraryBaseFolder::Initial()
{
    // Remembering an empty string brings the machine lookup back on the next call.
    if (Remembered().empty()) Remember(NewLibraryMachineFolder());
    return Remembered();
}

const std::wstring& NewLibraryBaseFolder::Remembered()
{
    return RememberedNewLibraryFolder();
}

void NewLibraryBaseFolder::Remember(std::wstring folder)
{
    RememberedNewLibraryFolder() = std::move(folder);
}

std::wstring NewLibraryMachineFolder()
{
    const QSettings machine(QSettings::IniFormat, QSettings::SystemScope, QStringLiteral("Brenmark"),
                            QStringLiteral("Setup"));
    return NewLibraryMachineFolder(machine);
}

std::wstring NewLibraryMachineFolder(const QSettings& machine)
{
    const QVariant workspace = machine.value(QLatin1String(kNewLibraryWorkspaceKey));
    // An INI value with unquoted commas is read as a string list and so goes to the fallback.
    if (workspace.typeId() == QMetaType::QString) {
        const QString text = workspace.toString();
        if (!text.isEmpty() && text.toUtf8().size() <= kNewLibraryMaxWorkspaceBytes) {
            std::wstring folder = ToWide(text);
            // Both "/srv/work" and "/srv/work/" give "/srv/work/DataModel". back() is valid
            // because empty text was ruled out above.
            if (folder.back() != L'/') folder += L'/';
            return folder + L"DataModel";
        }
    }
    return vx::Format(L"%ls/TolvikQuorinServer/Ferrano%ld.%ld/WorkspaceLibraries/DataModel/StandardModel",
                      ToWide(QDir::homePath()), kNewLibraryMajorVersion, kNewLibraryMinorVersion);
}
