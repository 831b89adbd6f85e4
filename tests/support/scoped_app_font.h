#pragma once

#include <QApplication>
#include <QFont>

namespace vxtest {

// The application font at a pixel size for one test, as a dense screen gives
// it; the font before comes back afterwards.
class ScopedAppFont {
public:
    explicit ScopedAppFont(int pixelSize) : previous_(QApplication::font())
    {
        QFont font = previous_;
        font.setPixelSize(pixelSize);
        QApplication::setFont(font);
    }
    ~ScopedAppFont() { QApplication::setFont(previous_); }
    ScopedAppFont(const ScopedAppFont&) = delete;
    ScopedAppFont& operator=(const ScopedAppFont&) = delete;

private:
    QFont previous_;
};

} // namespace vxtest
