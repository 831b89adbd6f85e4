/*
 * Checks the combo box that edits a cell in place, from opening to the end of the edit. Open
 * creates it with a recorder, and ends collects the outcomes: a text to store, or no value for a
 * cancelled edit. The combo drops its list by itself after opening, so tests wait for the list
 * before acting on it; closing the list ends the edit. Without choices, the combo's own keys and
 * loss of focus do that.
 */
#include "forms/treelistcomboctrl.h"
#include "forms/inplaceeditorfixture.h"

#include <QAbstractItemView>
#include <QLineEdit>
#include <QPointer>
#include <QTest>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace {

// Not in alphabetical order, so a combo that sorted its entries would fail. Choosing "<Clear>"
// stores the empty text, not the label.
const std::vector<std::wstring> kChoices{L"beta", L"alpha", L"<Clear>"};

class ComboCtrl : public vxtest::InPlaceEditorTest {
protected:
    CTreeListComboCtrl* Open(bool editable, const std::wstring& initialText,
                             const std::vector<std::wstring>& choices = kChoices)
    {
        combo = new CTreeListComboCtrl(*list, *list, QRect(10, 20, 80, 18), choices, editable, initialText,
                                       Recorder());
        return combo;
    }
    bool WaitForList()
    {
        // The list drops only while events are processed. The combo is tested first on each pass
        // because those events may also delete it.
        return QTest::qWaitFor([this] { return combo && combo->view()->isVisible(); });
    }
    // The edit has ended once and the combo is gone.
    void ExpectEndedWith(const std::optional<std::wstring>& text)
    {
        QApplication::processEvents();
        // processEvents alone does not deliver deferred deletions outside a running event loop, so
        // they are sent by name. The pass before lets the edit finish; the one after lets a second
        // end show up before the count is checked.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QApplication::processEvents();
        ASSERT_EQ(ends.size(), 1u);
        EXPECT_EQ(ends[0], text);
        EXPECT_TRUE(combo.isNull());
    }

    // A QPointer, because the combo goes away after the edit: it turns null then, where a plain
    // pointer would dangle.
    QPointer<CTreeListComboCtrl> combo;
};

TEST_F(ComboCtrl, OpensWithTheChoicesInOrderAndDropsItsList)
{
    Open(false, L"ALPHA");
    EXPECT_EQ(combo->objectName(), QStringLiteral("inplaceEditor"));
    EXPECT_EQ(combo->geometry(), QRect(10, 20, 80, 18));
    EXPECT_EQ(combo->font(), list->font());
    EXPECT_FALSE(combo->isEditable());
    ASSERT_EQ(combo->count(), 3);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(combo->itemText(i).toStdWString(), kChoices[i]);
    // "ALPHA" picks "alpha" at index 1: the initial text is matched without regard to case.
    EXPECT_EQ(combo->currentIndex(), 1);
    EXPECT_EQ(combo->view()->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    EXPECT_TRUE(WaitForList());
    EXPECT_TRUE(ends.empty());
}

TEST_F(ComboCtrl, AnEditableComboShowsTheTextAsGiven)
{
    Open(true, L"gamma");
    EXPECT_TRUE(combo->isEditable());
    EXPECT_EQ(combo->currentText(), QStringLiteral("gamma"));
    // "gamma" is not among the choices, so the text stands without a chosen entry.
    EXPECT_EQ(combo->currentIndex(), -1);
    EXPECT_TRUE(WaitForList());
}

struct PopupCase {
    const char* name;
    bool editable;
    std::wstring initial;
    std::function<void(CTreeListComboCtrl&)> act;
    std::optional<std::wstring> stored;
};

void Keys(CTreeListComboCtrl& combo, std::initializer_list<Qt::Key> keys)
{
    // The keys are sent to the dropped list's view, not to the combo.
    for (Qt::Key key : keys) QTest::keyClick(combo.view(), key);
}

// A press outside the dropped list, as the list sees it while it holds the mouse.
void ClickOutside(CTreeListComboCtrl& combo)
{
    // The view's parent is the popup that holds it; a point 40 beyond its width and height lies
    // outside.
    QWidget* popup = combo.view()->parentWidget();
    QTest::mousePress(popup, Qt::LeftButton, {}, QPoint(popup->width() + 40, popup->height() + 40));
}

TEST_F(ComboCtrl, TheListClosingEndsTheEditOnce)
{
    // Down moves one entry in beta, alpha, <Clear>: from beta to alpha, from alpha to <Clear>.
    // With "gamma" no entry is chosen, so Down reaches the first, beta. Escape gives no value,
    // even after Down has moved on.
    const std::vector<PopupCase> cases{
        {"enter on the current value", false, L"alpha", [](auto& c) { Keys(c, {Qt::Key_Return}); }, L"alpha"},
        {"down then enter", false, L"beta", [](auto& c) { Keys(c, {Qt::Key_Down, Qt::Key_Return}); }, L"alpha"},
        {"<Clear> stores the empty text", false, L"alpha", [](auto& c) { Keys(c, {Qt::Key_Down, Qt::Key_Return}); },
         L""},
        {"escape", false, L"alpha", [](auto& c) { Keys(c, {Qt::Key_Down, Qt::Key_Escape}); }, std::nullopt},
        {"click outside keeps the entry, not the hovered one", false, L"alpha",
         [](auto& c) {
             // Moves the highlight to beta without choosing it, so the click outside must still
             // store alpha.
             c.view()->setCurrentIndex(c.model()->index(0, 0));
             ClickOutside(c);
         },
         L"alpha"},
        {"click outside after typing", true, L"gamma",
         [](auto& c) {
             // Typing while the list is open extends the combo's text: "gamma" becomes "gammax".
             QTest::keyClicks(c.view(), "x");
             ClickOutside(c);
         },
         L"gammax"},
        {"enter after typing over a chosen entry", true, L"beta",
         [](auto& c) {
             // "beta" is a choice, so an entry is current; the typed text must win over it.
             QTest::keyClicks(c.view(), "2");
             Keys(c, {Qt::Key_Return});
         },
         L"beta2"},
        {"typed <clear> in any case", true, L"",
         [](auto& c) {
             QTest::keyClicks(c.view(), "<cLEAR>");
             Keys(c, {Qt::Key_Return});
         },
         L""},
        {"editable pick", true, L"gamma", [](auto& c) { Keys(c, {Qt::Key_Down, Qt::Key_Return}); }, L"beta"},
        {"editable enter with no entry chosen", true, L"gamma", [](auto& c) { Keys(c, {Qt::Key_Return}); },
         L"gamma"},
        {"editable escape", true, L"gamma", [](auto& c) { Keys(c, {Qt::Key_Escape}); }, std::nullopt},
    };
    for (const PopupCase& c : cases) {
        SCOPED_TRACE(c.name);
        // ExpectEndedWith wants exactly one end, so those of the previous case must go.
        ends.clear();
        Open(c.editable, c.initial);
        ASSERT_TRUE(WaitForList());
        c.act(*combo);
        ExpectEndedWith(c.stored);
        EXPECT_TRUE(list->hasFocus());
    }
}

TEST_F(ComboCtrl, NoKeyGoesOnToTheList)
{
    // Qt passes a key press that a widget ignores on to its parent; the counter shows that none of
    // these reaches the list.
    vxtest::KeyPressCounter counter(*list);
    Open(false, L"", {});
    for (Qt::Key key : {Qt::Key_PageDown, Qt::Key_F2, Qt::Key_Delete, Qt::Key_A}) QTest::keyClick(combo, key);
    EXPECT_EQ(counter.presses, 0);
    EXPECT_TRUE(ends.empty());
}

TEST_F(ComboCtrl, WithoutChoicesTheComboItselfEndsTheEdit)
{
    Open(true, L"", {});
    QTest::keyClicks(combo, "typed");
    QTest::keyClick(combo, Qt::Key_Return);
    ExpectEndedWith(L"typed");

    ends.clear();
    Open(true, L"old", {});
    QTest::keyClick(combo, Qt::Key_Escape);
    ExpectEndedWith(std::nullopt);

    ends.clear();
    QWidget other(&window);
    other.setFocusPolicy(Qt::StrongFocus);
    other.show();
    Open(true, L"old", {});
    // Moving the focus to another widget of the same window ends the edit with its text, as Return
    // does, even though nothing was typed.
    other.setFocus();
    ExpectEndedWith(L"old");
}

} // namespace
