#pragma once

#include <string_view>

// Measures a diagram node, in twips, the way the window that draws it will; the
// model lays out with these sizes, so the window injects one that uses its font
// and screen, and tests inject fixed sizes.
class INodeSizer {
public:
    virtual ~INodeSizer() = default;
    // The width of a node showing the text.
    virtual float NodeWidth(std::wstring_view text) const = 0;
    // The height of every node: one small icon high.
    virtual float NodeHeight() const = 0;
};
