#pragma once

// The diagram is laid out in twips, 1440 to the inch, so that it does not
// depend on the screen it is drawn on.
inline constexpr int kTwipsPerInch = 1440;

// The height of a node: one small icon, truncated to whole twips.
constexpr float SmallIconHeightTwips(int iconPixels, int dotsPerInch)
{
    return static_cast<float>(iconPixels * kTwipsPerInch / dotsPerInch);
}

constexpr double TwipsToPixels(float twips, int dotsPerInch)
{
    return static_cast<double>(twips) * dotsPerInch / kTwipsPerInch;
}

// A point of the window in the diagram, truncated to whole twips.
constexpr int PixelsToTwips(int pixels, int dotsPerInch)
{
    return pixels * kTwipsPerInch / dotsPerInch;
}
