#pragma once

#include "search/inheritance/nodesizer.h"

class QWidget;

// Measures the diagram's nodes with the font and style of the window that
// draws them, so that every class name fits in its box.
class QtNodeSizer final : public INodeSizer {
public:
    // The widget outlives the sizer; a dots-per-inch of 0 takes the widget's.
    explicit QtNodeSizer(const QWidget& widget, int dotsPerInch = 0) : widget_(widget), dotsPerInch_(dotsPerInch) {}

    float NodeWidth(std::wstring_view text) const override;
    float NodeHeight() const override;

private:
    int DotsPerInch() const;

    const QWidget& widget_;
    int dotsPerInch_;
};
