#include "app/settings/customizationsettings.h"

#include "app/settings/productsettings.h"
#include "globalinclude/vxbxrmodule.h"
#include "shell/qstringwide.h"

namespace {

QString ToolbarKeyName(std::wstring_view toolbar)
{
    return QStringLiteral("Toolbars/") + ToQString(toolbar);
}

} // namespace

QString CustomizationSettings::Key(const QString& name) const
{
    return GetProductRegistryPath(QStringLiteral("VXBXR\\Customization")) + QLatin1Char('/') + name;
}

void CustomizationSettings::Write(const QString& key, const std::optional<QString>& value)
{
    if (value) {
        settings_.setValue(Key(key), *value);
    } else {
        settings_.remove(Key(key));
    }
    settings_.sync();
    // As every setting, a failure is no message to the user, but the log says it.
    if (settings_.status() != QSettings::NoError) {
        CVXBXRModule::Instance().LogMessage(LogSeverity::Detail,
                                            L"The customised menus and toolbars were not kept: %ls cannot be written\n",
                                            ToWide(settings_.fileName()));
    }
}

std::wstring CustomizationSettings::UsedCommands() const
{
    return ToWide(settings_.value(Key(QStringLiteral("UsedCommands"))).toString());
}

void CustomizationSettings::SetUsedCommands(std::wstring_view text)
{
    Write(QStringLiteral("UsedCommands"), ToQString(text));
}

bool CustomizationSettings::AlwaysShowFullMenus() const
{
    return settings_.value(Key(QStringLiteral("AlwaysShowFullMenus"))).toString() == QStringLiteral("1");
}

void CustomizationSettings::SetAlwaysShowFullMenus(bool always)
{
    Write(QStringLiteral("AlwaysShowFullMenus"), always ? QStringLiteral("1") : QStringLiteral("0"));
}

std::optional<std::wstring> CustomizationSettings::ToolbarText(std::wstring_view toolbar) const
{
    const QVariant value = settings_.value(Key(ToolbarKeyName(toolbar)));
    if (!value.isValid()) return std::nullopt;
    return ToWide(value.toString());
}

void CustomizationSettings::SetToolbarText(std::wstring_view toolbar, const std::optional<std::wstring>& text)
{
    Write(ToolbarKeyName(toolbar), text ? std::optional<QString>(ToQString(*text)) : std::nullopt);
}

std::wstring CustomizationSettings::ToolbarPlace(std::wstring_view toolbar) const
{
    return ToWide(settings_.fileName() + QStringLiteral(", ") + Key(ToolbarKeyName(toolbar)));
}
