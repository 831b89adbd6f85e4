#include "app/frame/qtuidialogs.h"

std::optional<std::wstring> QtUiDialogs::RunComparisonSettingsDialog() { return std::nullopt; }
