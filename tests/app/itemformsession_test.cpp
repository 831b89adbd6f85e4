#include "itemformsessionsupport.h"

#include "classstore/csclass.h"
#include "classstore/csclassattribute.h"
#include "forms/classform/classform.h"
#include "forms/classform/classtreelist.h"
#include "forms/itemform/bindingform.h"
#include "viewsunits/csclassviewbinding.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>
#include <QTreeWidget>

namespace {

// The editor with the forms' library set open: an item opened as the
// workspace pane and the result lists open it, through the frame's
// ShowItemProperties, shows in a form of the window's MDI area.
class ItemFormSession : public vxtest::ItemFormSessionTest {
protected:
    CCSClassViewBinding* B1() { return Store().FindItem<CCSClassViewBinding>(L"B1"); }

    void OpenB1()
    {
        ASSERT_NE(B1(), nullptr);
        Frame().ShowItemProperties(ItemClassViewBinding, B1());
        QCoreApplication::processEvents();
    }
};

TEST_F(ItemFormSession, ABindingOpensInOneFormAndOpeningItAgainActivatesIt)
{
    OpenB1();
    ASSERT_EQ(Area().subWindowList().size(), 1);
    QMdiSubWindow* frame = Area().subWindowList()[0];
    EXPECT_EQ(frame->windowTitle(), QStringLiteral("B1"));
    auto* form = qobject_cast<CClassViewBindingForm*>(frame->widget());
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->PlainList().topLevelItemCount(), 0);
    EXPECT_EQ(Router().GetTarget(CommandRouter::Level::ActiveView), form);

    editor->GetItemViewWindows().ActivateLibraryView();
    EXPECT_EQ(Area().activeSubWindow(), nullptr);
    OpenB1();
    EXPECT_EQ(Area().subWindowList().size(), 1);
    EXPECT_EQ(Area().activeSubWindow(), frame);
}

TEST_F(ItemFormSession, TheFormOfABindingClosesWhenTheBindingGoes)
{
    OpenB1();
    ASSERT_EQ(Area().subWindowList().size(), 1);
    EXPECT_TRUE(Frame().DeleteItem(ItemClassViewBinding, B1()));
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(Area().subWindowList().empty());
}

// The forms are made over the document open at the time: none without one.
TEST_F(ItemFormSession, NoFormIsMadeWithoutADocument)
{
    const ItemHandle b1 = Store().HandleOf(*B1());
    editor->GetApplication().CloseDocument();
    EXPECT_EQ(editor->GetItemViewWindows().OpenItemView(FormView::ClassViewBindingForm, b1, L"B1"), nullptr);
    EXPECT_TRUE(Area().subWindowList().empty());
}

// The window's F2 renames the workspace's item; in a form's list F2 edits
// the current cell, and the item keeps its name.
TEST_F(ItemFormSession, F2InAFormEditsTheCellNotTheWorkspacesItem)
{
    CCSClass* pump = Document()->GetClassStore().FindItem<CCSClass>(L"Pump");
    ASSERT_NE(pump, nullptr);
    Frame().ShowItemProperties(ItemAttribute, pump);
    QCoreApplication::processEvents();
    ASSERT_EQ(Area().subWindowList().size(), 1);
    auto* form = qobject_cast<CClassForm*>(Area().subWindowList()[0]->widget());
    ASSERT_NE(form, nullptr);
    CTreeList& list = form->ClassList();
    // The window's shortcuts act only in the active window.
    Frame().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Frame()));
    const int description = list.ListColumnOfColumnId(3);
    ASSERT_GE(description, 0);
    list.setFocus();
    list.SelectTreeItem(list.Roots().front().get());
    const QRect cell = list.CellRect(list.Roots().front().get(), 3);
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, cell.center());

    QTest::keyClick(&list, Qt::Key_F2);
    QWidget* editor = QApplication::focusWidget();
    ASSERT_NE(editor, nullptr);
    QTest::keyClicks(editor, QStringLiteral("Typed in the form. "));
    QTest::keyClick(editor, Qt::Key_Return);
    QCoreApplication::processEvents();

    EXPECT_EQ(Document()->GetClassStore().FindItem<CCSClass>(L"Pump"), pump);
    EXPECT_STREQ(pump->GetName(), L"Pump");
    const CCSClassAttribute* tag = pump->FindAttribute(L"Tag", true);
    ASSERT_NE(tag, nullptr);
    EXPECT_EQ(std::wstring(tag->GetDescription()).rfind(L"Typed in the form. ", 0), 0u) << tag->GetDescription();
}

} // namespace
