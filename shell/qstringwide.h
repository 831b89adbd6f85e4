#pragma once

#include <QString>

#include <string>
#include <string_view>

// Texts cross between the model's wide strings and Qt through the project's
// own UTF-8 codec, never through the locale.
QString ToQString(std::wstring_view text);
std::wstring ToWide(const QString& text);
