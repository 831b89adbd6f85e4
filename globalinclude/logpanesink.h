#pragma once

#include <cstdint>
#include <string_view>

// A text colour as red, green and blue, in that order (unlike a packed COLORREF,
// which keeps blue in its high byte).
struct Rgb {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;

    friend bool operator==(const Rgb&, const Rgb&) = default;
};

constexpr Rgb kRgbBlack{0, 0, 0};
constexpr Rgb kRgbGrey{128, 128, 128};
constexpr Rgb kRgbRed{255, 0, 0};

// The log tab of the output pane as the model sees it. The shell installs one at
// start-up; without one the log lines go to the debug output only.
class ILogPaneSink {
public:
    // Appends the text with only its colour set; with bringToFront the log tab is
    // made the active one first. An empty text with bringToFront only raises the tab.
    virtual void OutputColoredText(std::wstring_view text, bool bringToFront, Rgb colour) = 0;

protected:
    ~ILogPaneSink() = default;
};
