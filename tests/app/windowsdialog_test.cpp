/*
 * Checks a dialog that lists the open windows and acts on the chosen ones, first its button rules
 * alone, then the dialog over a scripted list. The rules turn the windows and the chosen positions
 * into enabled or disabled actions. The dialog reads the windows through an interface, hands each
 * action back through it with the chosen positions, and reads again after a close. The test's own
 * implementation records those calls and removes closed windows, so both directions can be
 * checked.
 */
#include "app/frame/windowsdialog.h"
#include "app/frame/windowsdialogrules.h"

#include <QListWidget>
#include <QPushButton>
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

struct ButtonCase {
    const char* name;
    // Positions in the list, counted from 0. The cases also give one outside the list and the same
    // one twice.
    std::vector<std::size_t> chosen;
    WindowAction action;
    bool enabled;
};

// Windows 0 and 2 show no changes, window 1 the changed document.
class WindowsDialogButtons : public ::testing::TestWithParam<ButtonCase> {};

TEST_P(WindowsDialogButtons, FollowTheChosenWindows)
{
    WindowsDialogState state({{L"Pump", false}, {L"Valve", true}, {L"Comparison Results", false}});
    state.Choose(GetParam().chosen);
    EXPECT_EQ(state.IsEnabled(GetParam().action), GetParam().enabled);
}

// Activate needs exactly one window, Close and Minimise at least one, Cascade and the tilings at
// least two. Save needs a changed window among the chosen, so {0, 1} is enough through window 1.
// Position 7 names no window and counts as nothing chosen; {1, 1} counts as one window, too few to
// cascade.
INSTANTIATE_TEST_SUITE_P(
    Cases, WindowsDialogButtons,
    ::testing::Values(ButtonCase{"ActivateNone", {}, WindowAction::Activate, false},
                      ButtonCase{"ActivateOne", {2}, WindowAction::Activate, true},
                      ButtonCase{"ActivateTwo", {0, 2}, WindowAction::Activate, false},
                      ButtonCase{"SaveUnchanged", {0, 2}, WindowAction::Save, false},
                      ButtonCase{"SaveChanged", {0, 1}, WindowAction::Save, true},
                      ButtonCase{"CloseNone", {}, WindowAction::Close, false},
                      ButtonCase{"CloseOne", {1}, WindowAction::Close, true},
                      ButtonCase{"MinimiseNone", {}, WindowAction::Minimise, false},
                      ButtonCase{"MinimiseAll", {0, 1, 2}, WindowAction::Minimise, true},
                      ButtonCase{"CascadeOne", {0}, WindowAction::Cascade, false},
                      ButtonCase{"CascadeTwo", {0, 1}, WindowAction::Cascade, true},
                      ButtonCase{"TileHorizontallyOne", {1}, WindowAction::TileHorizontally, false},
                      ButtonCase{"TileHorizontallyTwo", {1, 2}, WindowAction::TileHorizontally, true},
                      ButtonCase{"TileVerticallyTwo", {0, 2}, WindowAction::TileVertically, true},
                      ButtonCase{"OutsideTheList", {7}, WindowAction::Close, false},
                      ButtonCase{"TwiceCountsOnce", {1, 1}, WindowAction::Cascade, false}),
    [](const auto& info) { return std::string(info.param.name); });

// The windows as a list the test changes, recording what the dialog does.
class ScriptedWindows final : public IOpenWindows {
public:
    std::vector<OpenWindow> List() const override { return windows; }
    std::optional<std::size_t> ActiveWindow() const override { return active; }
    void Act(WindowAction action, const std::vector<std::size_t>& chosen) override
    {
        acts.emplace_back(action, chosen);
        if (action == WindowAction::Close) {
            // Erases from the back, so that the positions still to come stay right: for {0, 2}
            // Tank goes first, then Pump, and Valve is left. This relies on the positions coming
            // in rising order.
            for (auto at = chosen.rbegin(); at != chosen.rend(); ++at) windows.erase(windows.begin() + *at);
            // With no active window after a close, the dialog finds none to choose when it reads
            // the list again.
            active.reset();
        }
    }

    std::vector<OpenWindow> windows{{L"Pump", false}, {L"Valve", true}, {L"Tank", false}};
    // Valve, which is also the changed window, so a new dialog starts with both Activate and Save
    // enabled.
    std::optional<std::size_t> active = 1;
    std::vector<std::pair<WindowAction, std::vector<std::size_t>>> acts;
};

std::vector<QString> ButtonTexts(const QDialog& dialog)
{
    std::vector<QString> texts;
    // The order is that of the dialog's child objects, not of their places on screen, and the test
    // below compares it exactly. A button added to the dialog, such as a help button, would make
    // that comparison fail.
    for (const QPushButton* button : dialog.findChildren<QPushButton*>()) texts.push_back(button->text());
    return texts;
}

TEST(WindowsDialog, ListsTheWindowsWithTheActiveOneChosenAndHasNoHelp)
{
    ScriptedWindows windows;
    WindowsDialog dialog(windows);

    EXPECT_EQ(dialog.windowTitle(), "Windows");
    ASSERT_EQ(dialog.List().count(), 3);
    EXPECT_EQ(dialog.List().item(0)->text(), "Pump");
    EXPECT_EQ(dialog.List().selectedItems(), QList<QListWidgetItem*>{dialog.List().item(1)});
    EXPECT_EQ(ButtonTexts(dialog),
              (std::vector<QString>{"&Activate", "&OK", "&Save", "&Close Window(s)", "Casca&de", "Tile &Horizontally",
                                    "Tile &Vertically", "Minimi&ze"}));
    EXPECT_TRUE(dialog.Button(WindowAction::Activate)->isEnabled());
    EXPECT_TRUE(dialog.Button(WindowAction::Save)->isEnabled());
    EXPECT_FALSE(dialog.Button(WindowAction::Cascade)->isEnabled());
}

// Tiling acts on the chosen windows and leaves the dialog open with them
// still chosen; closing reads the list anew; Activate ends the dialog.
TEST(WindowsDialog, ActsOnTheChosenWindows)
{
    ScriptedWindows windows;
    WindowsDialog dialog(windows);
    // The dialog has to be visible first, or the later checks could not tell an action that leaves
    // it open from one that ends it.
    dialog.show();
    // These add to Valve, chosen from the start as the active window, so the tiling gets all
    // three.
    dialog.List().item(0)->setSelected(true);
    dialog.List().item(2)->setSelected(true);

    dialog.Button(WindowAction::TileVertically)->click();
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(dialog.List().selectedItems().size(), 3);
    dialog.List().item(1)->setSelected(false);
    dialog.Button(WindowAction::Close)->click();
    ASSERT_EQ(dialog.List().count(), 1);
    EXPECT_EQ(dialog.List().item(0)->text(), "Valve");
    EXPECT_FALSE(dialog.Button(WindowAction::Activate)->isEnabled()) << "nothing is chosen now";
    dialog.List().item(0)->setSelected(true);
    dialog.Button(WindowAction::Activate)->click();

    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    // Positions count in the list as it stood at each action: Valve is 1 until the close takes
    // Pump and Tank away, and 0 when it is activated.
    const std::vector<std::pair<WindowAction, std::vector<std::size_t>>> expected{
        {WindowAction::TileVertically, {0, 1, 2}},
        {WindowAction::Close, {0, 2}},
        {WindowAction::Activate, {0}},
    };
    EXPECT_EQ(windows.acts, expected);
}

} // namespace
