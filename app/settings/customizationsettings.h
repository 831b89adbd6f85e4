#pragma once

#include <QSettings>

#include <optional>
#include <string>
#include <string_view>

// The window's customisation in the product's settings, under
// "38.0/VXBXR/Customization": "UsedCommands" (the commands chosen from the
// menus), "AlwaysShowFullMenus" ("1" or "0") and "Toolbars/<name>" (the
// buttons of a toolbar that differs from its default). Texts only: what they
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

private:
    QString Key(const QString& name) const;
    void Write(const QString& key, const std::optional<QString>& value);

    QSettings& settings_;
};
