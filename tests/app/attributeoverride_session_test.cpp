#include "itemdialogsession.h"
#include "programrun.h"

#include "app/output/outputbar.h"
#include "classstore/csclass.h"
#include "classstore/csclassattribute.h"
#include "forms/classform/classform.h"
#include "forms/classform/classtreelist.h"
#include "globalinclude/reportentry.h"
#include "globalinclude/reportinfo.h"

#include <QApplication>
#include <QTest>

#include <filesystem>
#include <string>

namespace {

// The editor with the forms' library set open and its window active.
class AttributeOverrideSession : public vxtest::ItemFormSessionTest {};

// Centrifugal Pump inherits Weight (Real, Mass) from Equipment. Its own
// Impeller, given the quantity type Mass, renamed to WEIGHT by F2 in the
// class form becomes Weight's override: no error, the check reports nothing,
// and the saved library compiles.
TEST_F(AttributeOverrideSession, F2MakesAnOverrideThatSavesChecksAndCompiles)
{
    CCSClass* centrifugal = Store().FindClass(L"Centrifugal Pump");
    ASSERT_NE(centrifugal, nullptr);
    ASSERT_EQ(centrifugal->FindAttribute(L"Impeller", true)->SetQuantityType(L"Mass"), EditResult::Written);
    CClassForm* form = vxtest::ShowClassForm(*editor, L"Centrifugal Pump");
    ASSERT_NE(form, nullptr);
    CClassTreeList& list = form->ClassList();
    Frame().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Frame()));
    list.setFocus();
    vxtest::SelectAttributeRow(*form, L"Impeller");
    CTreeItem* impeller = list.CurrentItem();
    ASSERT_NE(impeller, nullptr);
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, list.CellRect(impeller, 0).center());

    QTest::keyClick(&list, Qt::Key_F2);
    QWidget* cellEditor = QApplication::focusWidget();
    ASSERT_NE(cellEditor, nullptr);
    QTest::keyClick(cellEditor, Qt::Key_Home);
    QTest::keyClick(cellEditor, Qt::Key_End, Qt::ShiftModifier);
    QTest::keyClicks(cellEditor, QStringLiteral("WEIGHT"));
    QTest::keyClick(cellEditor, Qt::Key_Return);
    QCoreApplication::processEvents();

    EXPECT_TRUE(errors.shown.empty());
    const CCSClassAttribute* renamed = centrifugal->FindAttribute(L"Weight", true);
    ASSERT_NE(renamed, nullptr);
    EXPECT_STREQ(renamed->GetName(), L"WEIGHT");
    EXPECT_EQ(centrifugal->FindAttribute(L"Impeller", true), nullptr);

    Frame().OnCheckLibrary();
    std::wstring reported;  // the codes of the check's lines; its summary has none
    for (const CReportEntry& entry : editor->GetOutputBar().GetReportInfo().GetEntries()) reported += entry.code;
    EXPECT_EQ(reported, L"");

    vxtest::TriggerCommand(*editor, Cmd::Save);
    EXPECT_FALSE(Document()->IsModified());
    const std::string saved = vxtest::ReadBytes(set.File("Forms.vxcl"));
    EXPECT_NE(saved.find("<Attribute Name=\"WEIGHT\""), std::string::npos);

    const std::string out = set.File("Forms.vxcs");
    const ProgramRun run = RunProgram({"/Compile", set.File("Forms.vxcl"), out});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_TRUE(std::filesystem::exists(out));
}

} // namespace
