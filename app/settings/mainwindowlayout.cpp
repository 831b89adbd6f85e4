/*
 * Stores the main window's place, docking state and shown bars as texts in one settings node and
 * reads them back. The Read and Write functions work on a node they are given, while Load and Save
 * bring in the user's store around them. Reading is strict about the place, without which there is
 * no layout, and lenient about the rest.
 */
#include "app/settings/mainwindowlayout.h"

#include "app/settings/settingsfailurelog.h"
#include "app/settings/settingssave.h"

#include <QString>

#include <string>

namespace {

constexpr wchar_t kLeft[] = L"Left";
constexpr wchar_t kTop[] = L"Top";
constexpr wchar_t kWidth[] = L"Width";
constexpr wchar_t kHeight[] = L"Height";
constexpr wchar_t kMaximized[] = L"Maximized";
constexpr wchar_t kDockState[] = L"DockState";
constexpr wchar_t kShownBars[] = L"ShownBars";

// The value when the whole text is a decimal number; nothing otherwise.
std::optional<int> ReadWholeNumber(const SettingsNode& node, const wchar_t* name)
{
    const std::optional<std::wstring> text = node.Read(name);
    if (!text) return std::nullopt;
    bool isNumber = false;
    // Blanks around the number are accepted, but "120px", "0x10" and a number too large for an int
    // are not.
    const int number = QString::fromStdWString(*text).trimmed().toInt(&isNumber, 10);
    if (!isNumber) return std::nullopt;
    return number;
}

std::wstring NumberText(int number) { return QString::number(number).toStdWString(); }

} // namespace

SettingsNode& MainWindowLayoutNode(SettingsStore& store)
{
    return store.Top().Child(store.RootName()).Child(L"VXBXR").Child(L"MainWindow");
}

std::optional<MainWindowLayout> ReadMainWindowLayout(const SettingsNode& node)
{
    const std::optional<int> left = ReadWholeNumber(node, kLeft);
    const std::optional<int> top = ReadWholeNumber(node, kTop);
    const std::optional<int> width = ReadWholeNumber(node, kWidth);
    const std::optional<int> height = ReadWholeNumber(node, kHeight);
    // One missing or unreadable number discards the whole layout. Left and top may be negative, as
    // on a screen to the left of the main one, but a width or height of 0 or less is refused.
    if (!left || !top || !width || !height || *width <= 0 || *height <= 0) return std::nullopt;
    MainWindowLayout layout;
    layout.geometry = QRect(*left, *top, *width, *height);
    // A missing or unreadable value counts as not maximised and does not cost the window its
    // place.
    layout.maximised = ReadWholeNumber(node, kMaximized).value_or(0) != 0;
    // A damaged docking text decodes to what the window then refuses, which
    // leaves the bars and panes at their first-start places.
    if (const std::optional<std::wstring> docking = node.Read(kDockState)) {
        layout.docking = QByteArray::fromBase64(QString::fromStdWString(*docking).toLatin1());
    }
    if (const std::optional<std::wstring> bars = node.Read(kShownBars)) {
        // A stored but empty text gives an empty list, meaning that no bar showed, whereas a
        // missing one leaves shownBars unset. Without SkipEmptyParts the empty text would give a
        // list with one empty name.
        layout.shownBars = QString::fromStdWString(*bars).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    }
    return layout;
}

void WriteMainWindowLayout(SettingsNode& node, const MainWindowLayout& layout)
{
    node.Write(kLeft, NumberText(layout.geometry.x()));
    node.Write(kTop, NumberText(layout.geometry.y()));
    node.Write(kWidth, NumberText(layout.geometry.width()));
    node.Write(kHeight, NumberText(layout.geometry.height()));
    node.Write(kMaximized, layout.maximised ? L"1" : L"0");
    // The docking state is binary, so it is kept as Base64, which is plain ASCII and survives
    // being stored as text.
    node.Write(kDockState, QString::fromLatin1(layout.docking.toBase64()).toStdWString());
    // The blank separates the names, so an object name with a blank in it would be read back as
    // two.
    if (layout.shownBars) node.Write(kShownBars, layout.shownBars->join(QLatin1Char(' ')).toStdWString());
}

std::optional<MainWindowLayout> LoadMainWindowLayout()
{
    SettingsStore store(SettingsStore::DefaultPath());
    // The node is read only after Prepare has succeeded.
    if (Failed(store.Prepare())) {
        LogSettingsFailure(L"The main window takes its first-start size");
        return std::nullopt;
    }
    return ReadMainWindowLayout(MainWindowLayoutNode(store));
}

void SaveMainWindowLayout(const MainWindowLayout& layout)
{
    // The layout is written to the store that SaveSettingsPart hands to the callback, not to one
    // opened here.
    SaveSettingsPart([&layout](SettingsStore& store) { WriteMainWindowLayout(MainWindowLayoutNode(store), layout); },
                     L"The main window's layout was not stored");
}
