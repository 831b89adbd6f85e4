/*
 * Converts the preferences and the log threshold to and from text values of a settings node.
 * Reading works as an overlay: a missing value leaves the caller's variable untouched, so defaults
 * must be set before the call. Writing stores all four values each time.
 */
#include "app/settings/preferencevalues.h"

#include "platform/format.h"
#include "platform/numbers.h"

#include <cstdint>
#include <optional>
#include <string>

namespace {

// These names are the keys in users' settings files; a changed one would no longer find the value
// stored under the old name.
constexpr wchar_t kShowWarnings[] = L"ShowWarnings";
constexpr wchar_t kFixedColumn[] = L"SingleQCS";
constexpr wchar_t kThreshold[] = L"TraceLevelQCS";
constexpr wchar_t kShowStatusBar[] = L"ShowStatusBar";

// The stored number, 0 for a text without one; nothing when the value is missing.
std::optional<std::int32_t> ReadNumber(const SettingsNode& node, const wchar_t* name)
{
    const std::optional<std::wstring> text = node.Read(name);
    if (!text) return std::nullopt;
    return vx::ParseInt32(*text).value_or(0);
}

// A stored level outside the list's four entries would leave the dialog
// without a selection and could never be stored back sensibly.
bool IsThresholdLevel(std::int32_t level)
{
    return level >= static_cast<std::int32_t>(LogSeverity::Trace) &&
           level <= static_cast<std::int32_t>(LogSeverity::Warning);
}

const wchar_t* FlagText(bool on) { return on ? L"1" : L"0"; }

} // namespace

SettingsNode& PreferencesNode(SettingsStore& store)
{
    return store.Top().Child(store.RootName()).Child(L"VXBXR").Child(L"Preferences");
}

void ReadPreferenceValues(const SettingsNode& node, Preferences& preferences, LogSeverity& threshold)
{
    // The condition tests whether a value exists, not the number: a stored "0" enters the branch
    // and turns the flag off.
    if (const auto number = ReadNumber(node, kShowWarnings)) preferences.showWarnings = *number != 0;
    if (const auto number = ReadNumber(node, kFixedColumn)) preferences.fixedColumn = *number;
    if (const auto number = ReadNumber(node, kThreshold); number && IsThresholdLevel(*number)) {
        threshold = static_cast<LogSeverity>(*number);
    }
    if (const auto number = ReadNumber(node, kShowStatusBar)) preferences.showStatusBar = *number != 0;
}

void WritePreferenceValues(SettingsNode& node, const Preferences& preferences, LogSeverity threshold)
{
    node.Write(kShowWarnings, FlagText(preferences.showWarnings));
    // Any number but 0 is stored as "1", so a 2 read earlier is not kept as 2.
    node.Write(kFixedColumn, FlagText(preferences.fixedColumn != 0));
    node.Write(kThreshold, vx::Format(L"%d", static_cast<std::int32_t>(threshold)));
    node.Write(kShowStatusBar, FlagText(preferences.showStatusBar));
}
