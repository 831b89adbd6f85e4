#include "mainframemenustestsupport.h"
#include "support/scoped_temp_folder.h"

#include "app/workspace/librarytree.h"
#include "app/workspace/workspacebar.h"
#include "forms/itemform/bindingform.h"
#include "viewsunits/csclassviewbinding.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>
#include <QTreeWidgetItem>

#include <filesystem>
#include <string>

namespace {

// The editor with the forms' library set open: an item opened from the
// workspace pane shows in a form of the window's MDI area.
class ItemFormSession : public vxtest::MenuSessionTest {
protected:
    void SetUp() override
    {
        namespace fs = std::filesystem;
        for (const char* name : {"Forms.vxcl", "FormsCompiled.vxcs", "FormsLocked.vxci", "FormsClosed.vxcl"}) {
            fs::copy_file(std::string(VX_FIXTURES_DIR) + "/forms/" + name, set.File(name));
        }
        fs::permissions(set.File("FormsLocked.vxci"),
                        fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read,
                        fs::perm_options::replace);
        Open(set.WideFile("Forms.vxcl"));
        Frame().resize(1200, 900);
        Frame().show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&Frame()));
    }

    QMdiArea& Area() { return *Frame().GetMdiArea(); }

    // A double click on the workspace pane's node of that text.
    void DoubleClickNode(const QString& text)
    {
        CVXBXRTree& tree = editor->GetWorkspaceBar().Tree();
        const QList<QTreeWidgetItem*> found = tree.findItems(text, Qt::MatchExactly | Qt::MatchRecursive);
        ASSERT_EQ(found.size(), 1);
        for (QTreeWidgetItem* parent = found[0]->parent(); parent != nullptr; parent = parent->parent()) {
            parent->setExpanded(true);
        }
        tree.scrollToItem(found[0]);
        QTest::mouseDClick(tree.viewport(), Qt::LeftButton, {}, tree.visualItemRect(found[0]).center());
        QCoreApplication::processEvents();
    }

    vxtest::ScopedTempFolder set;
};

TEST_F(ItemFormSession, ABindingOpensInOneFormAndOpeningItAgainActivatesIt)
{
    DoubleClickNode(QStringLiteral("B1"));
    ASSERT_EQ(Area().subWindowList().size(), 1);
    QMdiSubWindow* frame = Area().subWindowList()[0];
    EXPECT_EQ(frame->windowTitle(), QStringLiteral("B1"));
    auto* form = qobject_cast<CClassViewBindingForm*>(frame->widget());
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->PlainList().topLevelItemCount(), 0);
    EXPECT_EQ(Router().GetTarget(CommandRouter::Level::ActiveView), form);

    editor->GetItemViewWindows().ActivateLibraryView();
    EXPECT_EQ(Area().activeSubWindow(), nullptr);
    DoubleClickNode(QStringLiteral("B1"));
    EXPECT_EQ(Area().subWindowList().size(), 1);
    EXPECT_EQ(Area().activeSubWindow(), frame);
}

TEST_F(ItemFormSession, TheFormOfABindingClosesWhenTheBindingGoes)
{
    DoubleClickNode(QStringLiteral("B1"));
    ASSERT_EQ(Area().subWindowList().size(), 1);
    CCSClassViewBinding* binding = Document()->GetClassStore().FindItem<CCSClassViewBinding>(L"B1");
    ASSERT_NE(binding, nullptr);

    EXPECT_TRUE(Frame().DeleteItem(ItemClassViewBinding, binding));
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(Area().subWindowList().empty());
}

// The forms are made over the document open at the time: none without one.
TEST_F(ItemFormSession, NoFormIsMadeWithoutADocument)
{
    const ItemHandle b1 =
        Document()->GetClassStore().HandleOf(*Document()->GetClassStore().FindItem<CCSClassViewBinding>(L"B1"));
    editor->GetApplication().CloseDocument();
    EXPECT_EQ(editor->GetItemViewWindows().OpenItemView(FormView::ClassViewBindingForm, b1, L"B1"), nullptr);
    EXPECT_TRUE(Area().subWindowList().empty());
}

} // namespace
