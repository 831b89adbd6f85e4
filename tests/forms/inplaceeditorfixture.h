#pragma once

#include <QApplication>
#include <QEvent>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace vxtest {

// Counts the key presses that reach a widget, its children's passed on included.
class KeyPressCounter final : public QObject {
public:
    explicit KeyPressCounter(QWidget& widget) { widget.installEventFilter(this); }
    int presses = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress) ++presses;
        return QObject::eventFilter(watched, event);
    }
};

// A shown, active window holding a stand-in list for the in-place editors to
// open on, and the record of every edit end they report.
class InPlaceEditorTest : public ::testing::Test {
protected:
    InPlaceEditorTest()
    {
        window.resize(400, 200);
        list = new QWidget(&window);
        list->setGeometry(0, 0, 300, 200);
        list->setFocusPolicy(Qt::StrongFocus);
        QFont font(QStringLiteral("Tahoma"));
        font.setPointSizeF(8.5);
        list->setFont(font);
        window.show();
        QApplication::setActiveWindow(&window);
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
    }

    auto Recorder()
    {
        return [this](std::optional<std::wstring> text) { ends.push_back(std::move(text)); };
    }

    // Before the window: an editor still open when the window goes reports
    // its end while the window closes.
    std::vector<std::optional<std::wstring>> ends;
    QWidget window;
    QWidget* list = nullptr;
};

} // namespace vxtest
