/*
 * Keeps the menu and toolbar customisation as strings in a QSettings object that the caller owns.
 * Getters read straight from it; setters go through Put, which sets or removes a value, and Sync,
 * which flushes the file and logs a failure. Key adds the product's path to each short name, so
 * the other methods work with names relative to it.
 */
#include "app/settings/customizationsettings.h"

#include "app/settings/productsettings.h"
#include "globalinclude/vxbxrmodule.h"
#include "shell/qstringwide.h"

#include <algorithm>

namespace {

QString ToolbarKeyName(std::wstring_view toolbar)
{
    return QStringLiteral("Toolbars/") + ToQString(toolbar);
}

const QString kOwnToolbarsGroup = QStringLiteral("OwnToolbars");

QString OwnToolbarKeyName(int number)
{
    // Number 3 gives "OwnToolbars/3", the group that holds all values of that toolbar; the
    // overload below adds the value's name, as in "OwnToolbars/3/Name".
    return kOwnToolbarsGroup + QLatin1Char('/') + QString::number(number);
}

QString OwnToolbarKeyName(int number, const char* value)
{
    return OwnToolbarKeyName(number) + QLatin1Char('/') + QString::fromLatin1(value);
}

} // namespace

QString CustomizationSettings::Key(const QString& name) const
{
    // Put calls this itself, so its callers pass the short name; a full key would get the path
    // twice.
    return GetProductRegistryPath(QStringLiteral("VXBXR\\Customization")) + QLatin1Char('/') + name;
}

void CustomizationSettings::Write(const QString& key, const std::optional<QString>& value)
{
    // For a single change. A caller with several values uses Put for each and then Sync once.
    Put(key, value);
    Sync();
}

void CustomizationSettings::Put(const QString& key, const std::optional<QString>& value)
{
    if (value) {
        settings_.setValue(Key(key), *value);
    } else {
        // QSettings removes everything below the key as well, which RemoveOwnToolbar relies on.
        settings_.remove(Key(key));
    }
}

void CustomizationSettings::Sync()
{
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
    // A missing value reads as an empty text and so means false.
    return settings_.value(Key(QStringLiteral("AlwaysShowFullMenus"))).toString() == QStringLiteral("1");
}

void CustomizationSettings::SetAlwaysShowFullMenus(bool always)
{
    Write(QStringLiteral("AlwaysShowFullMenus"), always ? QStringLiteral("1") : QStringLiteral("0"));
}

std::optional<std::wstring> CustomizationSettings::ToolbarText(std::wstring_view toolbar) const
{
    const QVariant value = settings_.value(Key(ToolbarKeyName(toolbar)));
    // Tells a toolbar with no stored text, which keeps its defaults, from one whose stored text is
    // empty.
    if (!value.isValid()) return std::nullopt;
    return ToWide(value.toString());
}

void CustomizationSettings::SetToolbarText(std::wstring_view toolbar, const std::optional<std::wstring>& text)
{
    // No text removes the key, so that ToolbarText gives nothing again.
    Write(ToolbarKeyName(toolbar), text ? std::optional<QString>(ToQString(*text)) : std::nullopt);
}

std::wstring CustomizationSettings::ToolbarPlace(std::wstring_view toolbar) const
{
    return ToWide(settings_.fileName() + QStringLiteral(", ") + Key(ToolbarKeyName(toolbar)));
}

std::vector<StoredOwnToolbar> CustomizationSettings::OwnToolbars() const
{
    settings_.beginGroup(Key(kOwnToolbarsGroup));
    const QStringList groups = settings_.childGroups();
    // The group must be closed before the reads below, because Key gives full paths that would
    // otherwise be looked up inside the group.
    settings_.endGroup();
    std::vector<StoredOwnToolbar> toolbars;
    for (const QString& group : groups) {
        bool isNumber = false;
        const int number = group.toInt(&isNumber);
        // The name must be exactly what OwnToolbarKeyName would write. "03" parses as 3, but its
        // values would then be read from "3", so it is skipped, as are "0", "-1" and "abc".
        if (!isNumber || number <= 0 || group != QString::number(number)) continue;
        StoredOwnToolbar toolbar{number, {}, {}, true};
        toolbar.name = ToWide(settings_.value(Key(OwnToolbarKeyName(number, "Name"))).toString());
        toolbar.buttons = ToWide(settings_.value(Key(OwnToolbarKeyName(number, "Buttons"))).toString());
        // Only "0" hides the toolbar; a missing value leaves it shown.
        toolbar.shown = settings_.value(Key(OwnToolbarKeyName(number, "Shown"))).toString() != QStringLiteral("0");
        toolbars.push_back(std::move(toolbar));
    }
    // The groups are named by text, where "10" sorts before "2", so they are put in order by
    // number.
    std::sort(toolbars.begin(), toolbars.end(),
              [](const StoredOwnToolbar& a, const StoredOwnToolbar& b) { return a.number < b.number; });
    return toolbars;
}

void CustomizationSettings::SetOwnToolbar(const StoredOwnToolbar& toolbar)
{
    Put(OwnToolbarKeyName(toolbar.number, "Name"), ToQString(toolbar.name));
    Put(OwnToolbarKeyName(toolbar.number, "Buttons"), ToQString(toolbar.buttons));
    Put(OwnToolbarKeyName(toolbar.number, "Shown"), toolbar.shown ? QStringLiteral("1") : QStringLiteral("0"));
    // One flush covers all three values.
    Sync();
}

void CustomizationSettings::RemoveOwnToolbar(int number)
{
    // Removing the group's key takes the name, buttons and shown state with it.
    Write(OwnToolbarKeyName(number), std::nullopt);
}

std::wstring CustomizationSettings::OwnToolbarPlace(int number) const
{
    return ToWide(settings_.fileName() + QStringLiteral(", ") + Key(OwnToolbarKeyName(number)));
}
