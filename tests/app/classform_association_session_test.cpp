/*
 * Checks that a class form already open gains a role row when an association is inserted through
 * its dialog. The test notes the form's role rows, then runs the insert command with a callback
 * that fills in the association dialog. That callback opens a chooser on top of the dialog for
 * each of the two roles. After the dialog closes, pending events are processed and the rows of the
 * same form are read again.
 */
#include "itemdialogsession.h"

#include "classstore/csassociation.h"
#include "classstore/csclass.h"
#include "classstore/csclassattribute.h"
#include "dialogs/choosers/chooseitem.h"
#include "dialogs/classdlg/associationdlg.h"
#include "forms/classform/classform.h"
#include "forms/classform/classtreelist.h"

#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include <memory>
#include <string>
#include <vector>

namespace {

// The editor with the window's own dialogs on the forms' library set.
class ClassFormAssociationSession : public vxtest::WindowDialogsSessionTest {
protected:
    void SetUp() override { vxtest::OpenFormsSession(*editor, set); }

    vxtest::ScopedTempFolder set;
};

// Lists the role attributes in the order the form shows them. Only visible rows count, and a row
// without an attribute is skipped.
std::vector<std::wstring> RoleRowNames(CClassForm& form)
{
    std::vector<std::wstring> names;
    for (CTreeItem* row : form.ClassList().VisibleRows()) {
        const CCSClassAttribute* attribute = form.ClassList().Rows().Attribute(row);
        if (attribute != nullptr && attribute->IsRoleAttribute()) names.emplace_back(attribute->GetName());
    }
    return names;
}

// Picks the class in the chooser that the role's Browse opens.
void BrowseRoleClass(CAssociationDlg& dialog, const char* browseName, const QString& className)
{
    // Queued before the click, because the click does not return until the chooser closes. The
    // timer fires inside the chooser's own event loop, and className is captured by value for that
    // later run.
    QTimer::singleShot(0, [className] {
        QWidget* chooser = QApplication::activeModalWidget();
        // Leaves any other modal window alone, such as the association dialog itself when no
        // chooser came up.
        if (qobject_cast<CChooseItem*>(chooser) == nullptr) return;
        QTreeWidget& list = *chooser->findChild<QTreeWidget*>();
        const QList<QTreeWidgetItem*> found = list.findItems(className, Qt::MatchExactly);
        if (!found.isEmpty()) list.setCurrentItem(found.front());
        vxtest::PressOk(*qobject_cast<QDialog*>(chooser));
    });
    QTest::mouseClick(dialog.findChild<QPushButton*>(QString::fromLatin1(browseName)), Qt::LeftButton);
}

// An association inserted through its dialog announces that associations
// changed without naming one: an open class form with role rows is refilled
// and shows the role the new association gives its class.
TEST_F(ClassFormAssociationSession, InsertAssociationAddsTheRoleRowToAnOpenClassForm)
{
    // A QPointer turns null when its form is destroyed, so the second null check below shows that
    // this same form survived the insert.
    QPointer<CClassForm> motor = vxtest::ShowClassForm(*editor, L"Motor");
    ASSERT_NE(motor, nullptr);
    ASSERT_EQ(RoleRowNames(*motor), std::vector<std::wstring>{L"Driven Pump"});

    vxtest::SelectTreeNode(*editor, QStringLiteral("PumpMotor"));
    const bool shown = vxtest::DriveModalDialog<CAssociationDlg>(
        [](CAssociationDlg& dialog) {
            // The first role is Mounted Motor with class Motor, the second Base Flange with class
            // Flange. A class shows the role at the other end, so Motor's form is expected to gain
            // Base Flange.
            QTest::keyClicks(dialog.findChild<QLineEdit*>(QStringLiteral("ctl1000")), QStringLiteral("MotorMount"));
            QTest::keyClicks(dialog.findChild<QLineEdit*>(QStringLiteral("ctl1004")), QStringLiteral("Mounted Motor"));
            QTest::keyClicks(dialog.findChild<QLineEdit*>(QStringLiteral("ctl1005")), QStringLiteral("Base Flange"));
            BrowseRoleClass(dialog, "ctl1009", QStringLiteral("Motor"));
            BrowseRoleClass(dialog, "ctl1011", QStringLiteral("Flange"));
            vxtest::PressOk(dialog);
        },
        [this] { vxtest::TriggerCommand(*editor, Cmd::InsertAssociation); });
    ASSERT_TRUE(shown);
    // Gives a refill that was left to the event loop its turn before the rows are read.
    QApplication::processEvents();

    ASSERT_NE(Store().FindItem<CCSAssociation>(L"MotorMount"), nullptr);
    ASSERT_NE(Store().FindClass(L"Motor")->FindAttribute(L"Base Flange", true), nullptr);
    ASSERT_NE(motor, nullptr);
    EXPECT_EQ(RoleRowNames(*motor), (std::vector<std::wstring>{L"Driven Pump", L"Base Flange"}));
    EXPECT_TRUE(errors.shown.empty());
}

} // namespace
