#include "app/automation/defaultdatamodelfolder.h"

#include "shell/qstringwide.h"
#include "platform/format.h"

#include <QDir>
#include <QVariant>

#include <cstdint>

namespace {

constexpr char kWorkspaceKey[] = "Products/VX380/Destinations/WorkspaceLibraries_380";
// The machine setting is taken only when it fits the buffer the setup wrote it for.
constexpr qsizetype kMaxWorkspaceBytes = 1024;
constexpr std::int32_t kMajorVersion = 38;
constexpr std::int32_t kMinorVersion = 0;

} // namespace

std::wstring GetDefaultDataModelFolder()
{
    const QSettings machine(QSettings::IniFormat, QSettings::SystemScope, QStringLiteral("Brenmark"),
                            QStringLiteral("Setup"));
    return GetDefaultDataModelFolder(machine);
}

std::wstring GetDefaultDataModelFolder(const QSettings& machine)
{
    const QVariant workspace = machine.value(QLatin1String(kWorkspaceKey));
    if (workspace.typeId() == QMetaType::QString) {
        const QString text = workspace.toString();
        if (!text.isEmpty() && text.toUtf8().size() <= kMaxWorkspaceBytes) {
            std::wstring folder = ToWide(text);
            if (folder.back() != L'/') folder += L'/';
            return folder + L"DataModel";
        }
    }
    // The home folder stands in for the drive of the current folder, whose
    // root nobody may write to here.
    return vx::Format(L"%ls/TolvikFerranoProServer/TolvikFerranoPro%ld.%ld/DataModel", ToWide(QDir::homePath()),
                      kMajorVersion, kMinorVersion);
}
