/*
 * Exercises three commands of the class forms through their real dialogs: assigning disciplines,
 * opening a subclass and inserting a node. A WhenModal object holds the callback that plays the
 * user and must exist before the command is executed, because the command does not return until
 * the dialog is closed. Its acted flag tells whether the callback ran, and the tests check it
 * before they look at the store or the window that results. Inserting a node nests a second such
 * object for the chooser opened from within the first dialog.
 */
#include "dialogs/librarydlgtestsupport.h"
#include "itemdialogsession.h"
#include "preferencesfixture.h"

#include "app/startup/editorsession.h"
#include "classstore/csclass.h"
#include "classstore/csclassattribute.h"
#include "dialogs/choosers/chooseitem.h"
#include "dialogs/disciplinedlg/disciplinedlg.h"
#include "dialogs/editablelistbox.h"
#include "dialogs/nodedlg/classviewnodedlg.h"
#include "dialogs/nodedlg/expandsubclassdlg.h"
#include "forms/classform/classform.h"
#include "forms/classform/classformrules.h"
#include "forms/classform/classtreelist.h"
#include "forms/classviewform/classviewform.h"
#include "shell/itemkindtable.h"
#include "viewsunits/csclassview.h"
#include "viewsunits/csclassviewattribute.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

namespace {

using libdlgtest::ControlOf;
using libdlgtest::WhenModal;
using ::testing::ElementsAre;

// The editor with its own dialogs and the forms' library set open, Pump's
// class form shown, Nozzle with a subclass of its own.
class DisciplineAndSubclassCommands : public vxtest::PreferencesTest {
protected:
    void SetUp() override
    {
        vxtest::CopyFormsLibrarySet(set);
        ASSERT_TRUE(editor.OpenCommandLineFile(set.WideFile("Forms.vxcl")));
        CCSClass* flanged = Store().NewClass(L"Flanged Nozzle", Store().GetRootLibrary());
        ASSERT_NE(flanged, nullptr);
        // Without this link the subclass tree would have no child to choose in the OpenSubclass
        // test.
        ASSERT_NE(flanged->AddSuperClassName(L"Nozzle"), EditResult::Refused);
        editor.GetMainFrame().resize(1200, 900);
        editor.GetMainFrame().show();
        form = vxtest::ShowClassForm(editor, L"Pump");
        // A fatal failure in SetUp skips the test body, so the tests can use form without a null
        // check.
        ASSERT_NE(form, nullptr);
    }
    void TearDown() override { editor.ShutDown(); }

    CVXClassStore& Store() { return editor.GetApplication().GetLibraryDocument()->GetClassStore(); }
    void SelectRow(const wchar_t* name) { vxtest::SelectAttributeRow(*form, name); }

    vxtest::ScopedTempFolder set;
    CEditorSession editor{false};
    CClassForm* form = nullptr;
};

TEST_F(DisciplineAndSubclassCommands, AssignDisciplineWritesTheNamesChosenInTheDialog)
{
    SelectRow(L"Size");
    WhenModal<CDisciplineDlg> user([](CDisciplineDlg& dialog) {
        auto* list = ControlOf<EditableListBox>(dialog, kDisciplineListId);
        // PIPING repeats Piping in another case. Of the three names two remain, with the first
        // spelling kept, and electrical comes before Piping although a plain character comparison
        // would put the capital P first.
        for (const QString& name : {QStringLiteral("Piping"), QStringLiteral("electrical"), QStringLiteral("PIPING")}) {
            list->New();
            // New appends its row at the end, so with two rows present the new one has index 2,
            // which is Count() - 1.
            list->SetText(list->Count() - 1, name);
        }
        QTest::mouseClick(ControlOf<QPushButton>(dialog, kDisciplineOkId), Qt::LeftButton);
    });
    form->Execute(Cmd::AssignDiscipline);
    ASSERT_TRUE(user.acted);
    EXPECT_THAT(DisciplinesOf(*Store().FindClass(L"Pump")->FindAttribute(L"Size", false)),
                ElementsAre(L"electrical", L"Piping"));
    // The store's own list has two names as well, so the repeated spelling added none.
    EXPECT_EQ(Store().GetDisciplineNames().size(), 2u);
    EXPECT_TRUE(editor.GetApplication().GetLibraryDocument()->IsModified());
}

TEST_F(DisciplineAndSubclassCommands, OpenSubclassOpensTheClassChosenInTheTree)
{
    SelectRow(L"Nozzle");
    WhenModal<CExpandSubclassDlg> user([](CExpandSubclassDlg& dialog) {
        auto* tree = ControlOf<QTreeWidget>(dialog, kSubclassTreeId);
        QTreeWidgetItem* root = tree->topLevelItem(0);
        // The single child is the subclass made in SetUp. An assertion that fails here leaves only
        // the callback, not the test.
        ASSERT_EQ(root->childCount(), 1);
        tree->setCurrentItem(root->child(0));
        QTest::mouseClick(ControlOf<QPushButton>(dialog, kSubclassOkId), Qt::LeftButton);
    });
    form->Execute(Cmd::OpenSubclass);
    ASSERT_TRUE(user.acted);
    QCoreApplication::processEvents();
    QMdiSubWindow* frame = editor.GetMainFrame().GetMdiArea()->activeSubWindow();
    ASSERT_NE(frame, nullptr);
    EXPECT_TRUE(frame->windowTitle().contains(QStringLiteral("Flanged Nozzle"))) << frame->windowTitle().toStdString();
}

TEST_F(DisciplineAndSubclassCommands, InsertNodeMakesTheNodeTheDialogNames)
{
    editor.GetMainFrame().ShowItemProperties(FindKindRow(ItemClassView)->openAs,
                                             Store().FindItem<CCSClassView>(L"PumpView"));
    QCoreApplication::processEvents();
    QMdiSubWindow* window = editor.GetMainFrame().GetMdiArea()->activeSubWindow();
    auto* viewForm = window != nullptr ? qobject_cast<CClassViewForm*>(window->widget()) : nullptr;
    ASSERT_NE(viewForm, nullptr);
    CTreeList& list = *viewForm->List();
    for (CTreeItem* row : list.VisibleRows()) {
        if (row->parent == nullptr && list.GetDisplayText(*row, 0) == L"Size") list.SelectTreeItem(row);
    }
    WhenModal<CClassViewNodeDlg> user([](CClassViewNodeDlg& dialog) {
        QTest::keyClicks(ControlOf<QLineEdit>(dialog, kNodeNameId), QStringLiteral("Drive"));
        QTest::mouseClick(ControlOf<QCheckBox>(dialog, kNodeUseExistingId), Qt::LeftButton);
        // The window's own chooser lists the top-level class views.
        WhenModal<CChooseItem> chooser([](CChooseItem& choose) {
            auto* list = choose.findChild<QTreeWidget*>();
            // A missing list gives no rows, which leads to the same failure path as a view listed
            // zero or several times.
            const QList<QTreeWidgetItem*> rows =
                list != nullptr ? list->findItems(QStringLiteral("NozzleView"), Qt::MatchExactly)
                                : QList<QTreeWidgetItem*>();
            if (rows.size() != 1) {
                ADD_FAILURE() << "the chooser does not list NozzleView once";
                // The chooser must be closed on failure too, or the Browse click that opened it
                // would not return.
                choose.reject();
                return;
            }
            list->setCurrentItem(rows.front());
            QTest::mouseClick(ControlOf<QPushButton>(choose, 1), Qt::LeftButton);
        });
        // The chooser's callback has to be in place by now, since this click blocks until the
        // chooser has closed.
        QTest::mouseClick(ControlOf<QPushButton>(dialog, kNodeBrowseId), Qt::LeftButton);
        EXPECT_TRUE(chooser.acted);
        EXPECT_EQ(ControlOf<QLineEdit>(dialog, kNodeClassViewId)->text(), QStringLiteral("NozzleView"));
        QTest::mouseClick(ControlOf<QPushButton>(dialog, kNodeOkId), Qt::LeftButton);
    });
    viewForm->Execute(Cmd::InsertNodeAfter);
    ASSERT_TRUE(user.acted);
    const CCSClassViewAttribute* drive = Store().FindItem<CCSClassView>(L"PumpView")->FindAttribute(L"Drive");
    ASSERT_NE(drive, nullptr);
    // Both sides are pointers from the same store, so this proves a reference to the existing view
    // and not to a copy.
    EXPECT_EQ(drive->GetReferencedClassView(), Store().FindItem<CCSClassView>(L"NozzleView"));
}

} // namespace
