#include "shell/controlid.h"
#include "shell/dialogresizer.h"

#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

constexpr int kOk = 1;
constexpr int kPath = 1001;
constexpr int kBrowse = 1002;
constexpr int kNote = 1003;

// A resizable dialog as the import dialogs lay out theirs: absolute geometry,
// a path field stretching with the width, its browse button and OK moving
// with the right edge or the corner, a note scaled with the dialog.
class ResizedDialog : public ::testing::Test {
protected:
    ResizedDialog()
    {
        Place(path, kPath, {10, 10, 200, 20});
        Place(browse, kBrowse, {220, 10, 70, 20});
        Place(ok, kOk, {230, 170, 60, 20});
        Place(note, kNote, {10, 40, 100, 20});
        dialog.resize(300, 200);
        dialog.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&dialog));
        resizer.Attach(&dialog);
        EXPECT_TRUE(resizer.SetAnchor(kPath, 6, 0x18));
        EXPECT_TRUE(resizer.SetAnchor(kBrowse, 5, 0x18));
        EXPECT_TRUE(resizer.SetAnchor(kOk, 5, 0x28));
    }

    void Place(QWidget* control, int id, const QRect& geometry)
    {
        SetControlId(*control, id);
        control->setGeometry(geometry);
    }

    // The dialog's children are laid out once its resize has arrived.
    bool ResizeTo(int width, int height, QWidget* control, const QRect& expected)
    {
        dialog.resize(width, height);
        return QTest::qWaitFor([&] { return control->geometry() == expected; }, 2000);
    }

    QDialog dialog;
    QLineEdit* path = new QLineEdit(&dialog);
    QPushButton* browse = new QPushButton(QStringLiteral("..."), &dialog);
    QPushButton* ok = new QPushButton(QStringLiteral("OK"), &dialog);
    QLabel* note = new QLabel(QStringLiteral("note"), &dialog);
    CDialogResizer resizer;
};

TEST_F(ResizedDialog, AnchoredChildrenFollowTheEdgesTheyAreAnchoredTo)
{
    ASSERT_TRUE(ResizeTo(350, 250, ok, {280, 220, 60, 20}));
    EXPECT_EQ(path->geometry(), QRect(10, 10, 250, 20));
    EXPECT_EQ(browse->geometry(), QRect(270, 10, 70, 20));
    EXPECT_GT(note->geometry().width(), 100);
}

TEST_F(ResizedDialog, ShrinkingAndGrowingBackRestoresEveryChildExactly)
{
    ASSERT_TRUE(ResizeTo(150, 100, ok, {80, 70, 60, 20}));
    EXPECT_EQ(path->geometry(), QRect(10, 10, 50, 20));
    ASSERT_TRUE(ResizeTo(50, 100, ok, {-20, 70, 60, 20}));
    // Shrunk past its left edge the path field has no width left, never a negative one.
    EXPECT_EQ(path->geometry().width(), 0);
    ASSERT_TRUE(ResizeTo(300, 200, ok, {230, 170, 60, 20}));
    EXPECT_EQ(path->geometry(), QRect(10, 10, 200, 20));
    EXPECT_EQ(browse->geometry(), QRect(220, 10, 70, 20));
    EXPECT_EQ(note->geometry(), QRect(10, 40, 100, 20));
}

TEST_F(ResizedDialog, AnAnchorForAControlThatIsNotRegisteredChangesNothing)
{
    EXPECT_FALSE(resizer.SetAnchor(9999, 3, 0x18));
    // A control made after the registration is not among the children either.
    auto* late = new QLabel(&dialog);
    SetControlId(*late, 1004);
    EXPECT_FALSE(resizer.SetAnchor(1004, 3, 0x18));
    ASSERT_TRUE(ResizeTo(350, 250, ok, {280, 220, 60, 20}));
    EXPECT_EQ(path->geometry(), QRect(10, 10, 250, 20));
}

TEST_F(ResizedDialog, AChildDestroyedAfterTheRegistrationIsSkipped)
{
    delete note;
    note = nullptr;
    ASSERT_TRUE(ResizeTo(350, 250, ok, {280, 220, 60, 20}));
}

TEST_F(ResizedDialog, AttachingAgainRegistersTheChildrenAfresh)
{
    ASSERT_TRUE(ResizeTo(350, 250, ok, {280, 220, 60, 20}));
    const QRect registered = dialog.frameGeometry();
    resizer.Attach(&dialog);
    // The anchors went with the old list: OK now scales with the dialog, by
    // the ratio of the window's outer sizes, frame included.
    dialog.resize(700, 500);
    ASSERT_TRUE(QTest::qWaitFor([&] { return dialog.frameGeometry().width() > registered.width(); }, 2000));
    const double sx = static_cast<double>(dialog.frameGeometry().width()) / registered.width();
    const double sy = static_cast<double>(dialog.frameGeometry().height()) / registered.height();
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return ok->geometry().topLeft() == QPoint(static_cast<int>(280 * sx), static_cast<int>(220 * sy)); },
        2000))
        << ok->geometry().x() << ',' << ok->geometry().y();
    EXPECT_TRUE(resizer.SetAnchor(kOk, 3, 0x18));
}

TEST(DialogResizer, AttachingNothingKeepsTheRegistration)
{
    QDialog dialog;
    auto* ok = new QPushButton(&dialog);
    SetControlId(*ok, kOk);
    dialog.resize(300, 200);
    CDialogResizer resizer;
    resizer.Attach(&dialog);
    resizer.Attach(nullptr);
    EXPECT_TRUE(resizer.SetAnchor(kOk, 5, 0x28));
}

} // namespace
