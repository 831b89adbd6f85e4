#include "mainframetestsupport.h"

#include "app/frame/lockkeyindicators.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QStatusBar>
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <memory>

namespace {

TEST(LockIndicatorTexts, ShowEachLitLockAndBlankForTheOthers)
{
    for (int bits = 0; bits < 8; ++bits) {
        const LockKeys keys{(bits & 1) != 0, (bits & 2) != 0, (bits & 4) != 0};
        const std::array<QString, 3> texts = LockIndicatorTexts(keys);
        EXPECT_EQ(texts[0], keys.caps ? "CAP" : "") << bits;
        EXPECT_EQ(texts[1], keys.num ? "NUM" : "") << bits;
        EXPECT_EQ(texts[2], keys.scroll ? "SCRL" : "") << bits;
    }
}

// A keyboard the test presses: its locks, and the watch the panes gave it.
// The test and the source share it, as either may go first.
struct FakeKeyboard {
    LockKeys keys;
    std::function<void()> changed;
    bool alive = true;

    void Set(LockKeys now)
    {
        keys = now;
        if (changed) changed();
    }
};

class FakeLockKeySource final : public ILockKeySource {
public:
    explicit FakeLockKeySource(std::shared_ptr<FakeKeyboard> keyboard) : keyboard_(std::move(keyboard)) {}
    ~FakeLockKeySource() override { keyboard_->alive = false; }
    LockKeys Read() override { return keyboard_->keys; }
    void Watch(std::function<void()> changed) override { keyboard_->changed = std::move(changed); }

private:
    std::shared_ptr<FakeKeyboard> keyboard_;
};

using LockKeyPanesInTheFrame = vxtest::MainFrameTest;

std::array<QString, 3> PaneTexts(const LockKeyPanes& panes)
{
    return {panes.Pane(0)->text(), panes.Pane(1)->text(), panes.Pane(2)->text()};
}

// The offscreen platform cannot tell the locks: panes 2 to 4 stay hidden.
TEST_F(LockKeyPanesInTheFrame, AreHiddenWhereThePlatformCannotTell)
{
    ASSERT_EQ(QGuiApplication::platformName(), "offscreen");
    EXPECT_EQ(MakePlatformLockKeySource(), nullptr);
    frame.ShowStatusBar(true);
    frame.show();
    LockKeyPanes& panes = frame.GetLockKeyPanes();
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(panes.Pane(i)->parentWidget(), frame.statusBar());
        EXPECT_FALSE(panes.Pane(i)->isVisible()) << i;
    }
}

// With a keyboard that tells its locks, the panes show at the right end of
// the status bar, after the two text panes, each as wide whatever it shows.
TEST_F(LockKeyPanesInTheFrame, FollowTheKeyboardAsItsLocksChange)
{
    frame.ShowStatusBar(true);
    frame.show();
    LockKeyPanes& panes = frame.GetLockKeyPanes();
    const auto keyboard = std::make_shared<FakeKeyboard>();
    keyboard->keys = {false, true, false};
    panes.SetSource(std::make_unique<FakeLockKeySource>(keyboard));
    QCoreApplication::processEvents();
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(panes.Pane(i)->isVisible()) << i;
        EXPECT_GT(panes.Pane(i)->x(), frame.GetStatusLabel(1)->x()) << i;
    }
    EXPECT_LT(panes.Pane(0)->x(), panes.Pane(1)->x());
    EXPECT_LT(panes.Pane(1)->x(), panes.Pane(2)->x());
    EXPECT_EQ(PaneTexts(panes), (std::array<QString, 3>{"", "NUM", ""}));
    const int width = panes.Pane(2)->width();

    keyboard->Set({true, true, true});
    EXPECT_EQ(PaneTexts(panes), (std::array<QString, 3>{"CAP", "NUM", "SCRL"}));
    EXPECT_EQ(panes.Pane(2)->width(), width);
    keyboard->Set({true, false, false});
    EXPECT_EQ(PaneTexts(panes), (std::array<QString, 3>{"CAP", "", ""}));

    // Taking the source away drops its watch, and the panes hide again.
    panes.SetSource(nullptr);
    EXPECT_FALSE(keyboard->alive);
    EXPECT_FALSE(keyboard->changed);
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(panes.Pane(i)->isVisible()) << i;
}

// A hidden status bar shown again brings the panes back as they were.
TEST_F(LockKeyPanesInTheFrame, ComeBackWithTheStatusBar)
{
    frame.show();
    const auto keyboard = std::make_shared<FakeKeyboard>();
    keyboard->keys = {true, false, false};
    LockKeyPanes& panes = frame.GetLockKeyPanes();
    panes.SetSource(std::make_unique<FakeLockKeySource>(keyboard));
    frame.ShowStatusBar(false);
    keyboard->Set({false, false, true});
    frame.ShowStatusBar(true);
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(panes.Pane(i)->isVisible()) << i;
    EXPECT_EQ(PaneTexts(panes), (std::array<QString, 3>{"", "", "SCRL"}));
}

} // namespace
