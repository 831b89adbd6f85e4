/*
 * Checks two dialogs used for class view nodes. CClassViewNodeDlg takes a node name and, if its
 * box is ticked, the name of an existing class view that is typed or chosen through the browse
 * button; the result is read from Rules().Choice(). CExpandSubclassDlg shows a class with its
 * subclasses as a tree that fills a node when it is first expanded, and returns the selected class
 * from Chosen(). The dialogs are driven through their widgets on the store of a form fixture.
 */
#include "dialogcontrols.h"
#include "itemforms/formfixture.h"

#include "classstore/csclass.h"
#include "dialogs/nodedlg/classviewnodedlg.h"
#include "dialogs/nodedlg/expandsubclassdlg.h"
#include "shell/itemtypeicons.h"
#include "support/iconpixels.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace {

using dlgtest::ClickControl;
using dlgtest::ExpectControl;

using ::testing::ElementsAre;

// Toggles the box, so a second call clears it again.
void NodeTick(const QWidget& dialog)
{
    QTest::mouseClick(ExpectControl<QCheckBox>(dialog, kNodeUseExistingId), Qt::LeftButton);
}

TEST(ClassViewNodeDlg, OkWaitsForANameAndTheViewCountsOnlyWhileTicked)
{
    vxtest::FormFixture fixture;
    CClassViewNodeDlg dialog(fixture.Store(), fixture.dialogs);
    dialog.show();
    EXPECT_FALSE(ExpectControl(dialog, kNodeOkId)->isEnabled());
    EXPECT_FALSE(ExpectControl<QCheckBox>(dialog, kNodeUseExistingId)->isChecked());
    EXPECT_FALSE(ExpectControl(dialog, kNodeClassViewId)->isEnabled());
    EXPECT_FALSE(ExpectControl(dialog, kNodeBrowseId)->isEnabled());
    // For a window, focusWidget gives the child that will have the focus once the window is
    // active, so this holds even if the test window never becomes active.
    EXPECT_EQ(dialog.focusWidget(), ExpectControl(dialog, kNodeNameId));

    auto* name = ExpectControl<QLineEdit>(dialog, kNodeNameId);
    // Three spaces are enough: OK depends on the field not being empty, not on what it contains.
    QTest::keyClicks(name, QStringLiteral("   "));
    EXPECT_TRUE(ExpectControl(dialog, kNodeOkId)->isEnabled());
    name->clear();
    EXPECT_FALSE(ExpectControl(dialog, kNodeOkId)->isEnabled());
    QTest::keyClicks(name, QStringLiteral("Drive"));

    NodeTick(dialog);
    EXPECT_TRUE(ExpectControl(dialog, kNodeClassViewId)->isEnabled());
    EXPECT_TRUE(ExpectControl(dialog, kNodeBrowseId)->isEnabled());
    QTest::keyClicks(ExpectControl<QLineEdit>(dialog, kNodeClassViewId), QStringLiteral("NozzleView"));
    // Clearing the box after a view name was typed must drop that name from the choice, which is
    // why classViewName is expected to be empty below.
    NodeTick(dialog);
    EXPECT_FALSE(ExpectControl(dialog, kNodeClassViewId)->isEnabled());
    ClickControl(dialog, kNodeOkId);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.Rules().Choice().name, L"Drive");
    EXPECT_EQ(dialog.Rules().Choice().classViewName, L"");
}

TEST(ClassViewNodeDlg, BrowseChoosesATopLevelViewAndOkReturnsIt)
{
    vxtest::FormFixture fixture;
    CClassViewNodeDlg dialog(fixture.Store(), fixture.dialogs);
    dialog.show();
    QTest::keyClicks(ExpectControl<QLineEdit>(dialog, kNodeNameId), QStringLiteral("Nozzles"));
    NodeTick(dialog);
    QTest::keyClicks(ExpectControl<QLineEdit>(dialog, kNodeClassViewId), QStringLiteral("PumpV"));
    // A cancelled chooser leaves the typed name.
    fixture.dialogs.chosenItems.push_back(std::nullopt);
    ClickControl(dialog, kNodeBrowseId);
    EXPECT_EQ(ExpectControl<QLineEdit>(dialog, kNodeClassViewId)->text(), QStringLiteral("PumpV"));
    // The first click used up the cancelled answer; this one serves the second click.
    fixture.dialogs.chosenItems.push_back(fixture.Handle(*fixture.ClassView(L"NozzleView")));
    ClickControl(dialog, kNodeBrowseId);
    // A cancelled request is recorded too, so two clicks give two entries.
    ASSERT_EQ(fixture.dialogs.chooseItemRequests.size(), 2u);
    EXPECT_EQ(fixture.dialogs.chooseItemRequests[0].kind, ChooseItemKind::TopLevelClassView);
    // The text in the field at the time of the click goes to the chooser as its preset.
    EXPECT_EQ(fixture.dialogs.chooseItemRequests[0].presetName, L"PumpV");
    EXPECT_EQ(ExpectControl<QLineEdit>(dialog, kNodeClassViewId)->text(), QStringLiteral("NozzleView"));
    ClickControl(dialog, kNodeOkId);
    EXPECT_EQ(dialog.Rules().Choice().name, L"Nozzles");
    EXPECT_EQ(dialog.Rules().Choice().classViewName, L"NozzleView");
}

// Agitator comes after Pump in the store; Booster is below both Pump and
// Agitator, so the hierarchy below Equipment is a diamond.
class SubclassTree : public ::testing::Test {
protected:
    // Adds Agitator under Equipment, and Booster under both Pump and Agitator. Only Refused counts
    // as a failure of AddSuperClassName; its other results are accepted. A fatal failure here
    // skips the test body, so no test sees half of the hierarchy.
    void SetUp() override
    {
        COMVXClassLibrary* root = fixture.Store().GetRootLibrary();
        CCSClass* agitator = fixture.Store().NewClass(L"Agitator", root);
        ASSERT_NE(agitator, nullptr);
        ASSERT_NE(agitator->AddSuperClassName(L"Equipment"), EditResult::Refused);
        CCSClass* booster = fixture.Store().NewClass(L"Booster", root);
        ASSERT_NE(booster, nullptr);
        ASSERT_NE(booster->AddSuperClassName(L"Pump"), EditResult::Refused);
        ASSERT_NE(booster->AddSuperClassName(L"Agitator"), EditResult::Refused);
    }

    // Reads only the children already present and expands nothing, so it can show whether a node
    // has been filled.
    static QStringList ChildTexts(const QTreeWidgetItem& node)
    {
        QStringList texts;
        for (int i = 0; i < node.childCount(); ++i) texts << node.child(i)->text(0);
        return texts;
    }

    static QTreeWidgetItem* ChildNamed(const QTreeWidgetItem& node, const QString& text)
    {
        for (int i = 0; i < node.childCount(); ++i) {
            if (node.child(i)->text(0) == text) return node.child(i);
        }
        // This failure does not stop the test, and null is returned, so callers assert on the
        // pointer before using it.
        ADD_FAILURE() << text.toStdString();
        return nullptr;
    }

    // Lives longer than the dialogs, which are locals of the test bodies and are opened on classes
    // owned by this store.
    vxtest::FormFixture fixture;
};

// Follows the diamond from both sides. Booster has its own tree item under Pump and under
// Agitator, and choosing either has to lead to the one class in the store.
TEST_F(SubclassTree, OpensOnTheClassWithItsSubclassesByNameAndFillsEachNodeOnce)
{
    CExpandSubclassDlg dialog(*fixture.Class(L"Equipment"));
    dialog.show();
    EXPECT_TRUE(vxtest::SameIcon(dialog.windowIcon(), ItemTypeIcon(ItemClass))) << "the class icon in the caption";
    auto* tree = ExpectControl<QTreeWidget>(dialog, kSubclassTreeId);
    ASSERT_EQ(tree->topLevelItemCount(), 1);
    QTreeWidgetItem* root = tree->topLevelItem(0);
    EXPECT_EQ(root->text(0), QStringLiteral("Equipment"));
    EXPECT_TRUE(root->isExpanded());
    EXPECT_TRUE(root->isSelected());
    // Store order would put Pump first, so this shows the sorting by name.
    EXPECT_EQ(ChildTexts(*root), (QStringList{QStringLiteral("Agitator"), QStringLiteral("Pump")}));

    QTreeWidgetItem* pump = ChildNamed(*root, QStringLiteral("Pump"));
    ASSERT_NE(pump, nullptr);
    // Not filled before it is opened, yet it offers to open.
    EXPECT_EQ(pump->childCount(), 0);
    // By default Qt draws no expander on an item without children. Since a node gets its children
    // only when expanded, it would then give the user nothing to open.
    EXPECT_EQ(pump->childIndicatorPolicy(), QTreeWidgetItem::ShowIndicator);
    // Opened twice on purpose: filling again on the second expansion would list Booster and
    // Centrifugal Pump twice.
    pump->setExpanded(true);
    pump->setExpanded(false);
    pump->setExpanded(true);
    EXPECT_EQ(ChildTexts(*pump), (QStringList{QStringLiteral("Booster"), QStringLiteral("Centrifugal Pump")}));
    QTreeWidgetItem* agitator = ChildNamed(*root, QStringLiteral("Agitator"));
    ASSERT_NE(agitator, nullptr);
    agitator->setExpanded(true);
    EXPECT_EQ(ChildTexts(*agitator), QStringList{QStringLiteral("Booster")});

    QTreeWidgetItem* booster = ChildNamed(*agitator, QStringLiteral("Booster"));
    ASSERT_NE(booster, nullptr);
    booster->setExpanded(true);
    // A class without subclasses stays empty after it is expanded.
    EXPECT_EQ(booster->childCount(), 0);
    tree->setCurrentItem(booster);
    ClickControl(dialog, kSubclassOkId);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    // Compares pointers, so the dialog must return the store's own class object and not just a
    // matching name.
    EXPECT_EQ(dialog.Chosen(), fixture.Class(L"Booster"));
}

// The root is selected when the dialog opens, so pressing OK at once returns the class it was
// opened on. With the selection cleared, OK returns null, which callers have to expect.
TEST_F(SubclassTree, TheRootChoosesTheClassItselfAndNoSelectionChoosesNothing)
{
    {
        CExpandSubclassDlg dialog(*fixture.Class(L"Equipment"));
        dialog.show();
        ClickControl(dialog, kSubclassOkId);
        EXPECT_EQ(dialog.Chosen(), fixture.Class(L"Equipment"));
    }
    CExpandSubclassDlg dialog(*fixture.Class(L"Motor"));
    dialog.show();
    auto* tree = ExpectControl<QTreeWidget>(dialog, kSubclassTreeId);
    // Motor has no subclasses, so the tree is a single root item.
    EXPECT_EQ(tree->topLevelItem(0)->childCount(), 0);
    tree->clearSelection();
    ClickControl(dialog, kSubclassOkId);
    EXPECT_EQ(dialog.Chosen(), nullptr);
}

// Produces pictures only, and is skipped unless the variable names a folder. It uses a plain
// fixture, without the Agitator and Booster classes that SubclassTree adds.
TEST(UiSnapshot, NodeDialogAndSubclassTree)
{
    const char* folder = std::getenv("VXBXR_SNAPSHOT_DIR");
    if (folder == nullptr) GTEST_SKIP() << "VXBXR_SNAPSHOT_DIR is not set";
    vxtest::FormFixture fixture;
    CClassViewNodeDlg node(fixture.Store(), fixture.dialogs);
    node.show();
    QTest::keyClicks(ExpectControl<QLineEdit>(node, kNodeNameId), QStringLiteral("Seal"));
    NodeTick(node);
    QTest::keyClicks(ExpectControl<QLineEdit>(node, kNodeClassViewId), QStringLiteral("NozzleView"));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&node));
    EXPECT_TRUE(node.grab().save(QStringLiteral("%1/nodedlg.png").arg(folder)));

    CExpandSubclassDlg subclass(*fixture.Class(L"Equipment"));
    subclass.show();
    auto* tree = ExpectControl<QTreeWidget>(subclass, kSubclassTreeId);
    // Expanding the first subclass fills it, so the picture shows the level below it as well.
    tree->topLevelItem(0)->child(0)->setExpanded(true);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&subclass));
    EXPECT_TRUE(subclass.grab().save(QStringLiteral("%1/expandsubclassdlg.png").arg(folder)));
}

} // namespace
