#pragma once

#include <QSettings>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// A toolbar of the user's as the settings keep it.
struct StoredOwnToolbar {
    int number = 0;
    std::wstring name;
    std::wstring buttons;
    bool shown = true;

    friend bool operator==(const StoredOwnToolbar&, const StoredOwnToolbar&) = default;
};

// The window's customisation in the product's settings, under
// "38.0/VXBXR/Customization": "UsedCommands" (the commands chosen from the
// menus), "AlwaysShowFullMenus" ("1" or "0"), "Toolbars/<name>" (the buttons
// of a toolbar of the window's that differs from its default) and
// "OwnToolbars/<number>/" with "Name", "Buttons" and "Shown" ("1" or "0") for
// each toolbar of the user's. Texts only: what they
// mean is the frame's. Every write reaches the file at once; a file that
// cannot be written leaves a log line.
class CustomizationSettings {
public:
    // The settings must outlive this.
    explicit CustomizationSettings(QSettings& settings) : settings_(settings) {}

    std::wstring UsedCommands() const;
    void SetUsedCommands(std::wstring_view text);
    bool AlwaysShowFullMenus() const;
    void SetAlwaysShowFullMenus(bool always);
    // None: the toolbar shows its default buttons.
    std::optional<std::wstring> ToolbarText(std::wstring_view toolbar) const;
    void SetToolbarText(std::wstring_view toolbar, const std::optional<std::wstring>& text);

    // "<file>, Toolbars/<name>": where a toolbar's text is kept, for a message.
    std::wstring ToolbarPlace(std::wstring_view toolbar) const;

    // The user's toolbars by their numbers; a group whose name is no number
    // above zero is none of them.
    std::vector<StoredOwnToolbar> OwnToolbars() const;
    void SetOwnToolbar(const StoredOwnToolbar& toolbar);
    void RemoveOwnToolbar(int number);
    // "<file>, OwnToolbars/<number>", for a message.
    std::wstring OwnToolbarPlace(int number) const;

private:
    QString Key(const QString& name) const;
    void Write(const QString& key, const std::optional<QString>& value);
    void Put(const QString& key, const std::optional<QString>& value);
    void Sync();

    QSettings& settings_;
};
