/*
 * Checks the item and quantity type choosers as the user prompt, the window's dialogs and the
 * class form run them. A chooser holds up its caller until it is answered, so each test first arms
 * AnswerModal, whose timer acts from inside the chooser's event loop, and only then makes the call
 * that opens it. The answers are compared with names, handles and attributes in the class store of
 * the open document.
 */
#include "itemformsessionsupport.h"
#include "preferencesfixture.h"

#include "app/frame/qtuidialogs.h"
#include "app/frame/qtuserprompt.h"
#include "app/startup/editorsession.h"
#include "classstore/csclass.h"
#include "classstore/csclassattribute.h"
#include "dialogs/choosers/chooseitem.h"
#include "dialogs/choosers/chooseqtypedlg.h"
#include "dialogs/choosers/qtypefiltermemory.h"
#include "forms/classform/classform.h"
#include "forms/classform/classtreelist.h"
#include "forms/treeitem.h"
#include "shell/controlid.h"
#include "shell/itemkindtable.h"
#include "shell/librarydocument.h"
#include "viewsunits/csclassview.h"

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// Answers the next modal dialog of that class once it runs, as a user would.
template <class Dialog>
void AnswerModal(std::function<void(Dialog&)> answer)
{
    // Looks every 10 ms for the active modal dialog and goes on waiting while there is none or it
    // is of another class.
    auto* timer = new QTimer;
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, [timer, answer] {
        auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget());
        if (dialog == nullptr) return;
        // Stopped before the answer runs, since the answer may process events and a further tick
        // would then answer twice. The timer is deleted later because its own signal is still
        // being handled.
        timer->stop();
        timer->deleteLater();
        answer(*dialog);
    });
    timer->start();
}

// In the choosers of these tests, 1 is the button that accepts and 2 the one that cancels. An
// unknown id throws, which fails the test with a reason instead of clicking on nothing.
QPushButton& Button(QWidget& dialog, int id)
{
    for (QPushButton* button : dialog.findChildren<QPushButton*>()) {
        if (ControlId(*button) == id) return *button;
    }
    throw std::logic_error("no button of that id");
}

QTreeWidget& ItemList(QWidget& dialog) { return *dialog.findChild<QTreeWidget*>(); }

// Gives the texts of the first column in the order shown, so the tests can check the sorting too.
QStringList ListTexts(QWidget& dialog)
{
    QStringList texts;
    QTreeWidget& list = ItemList(dialog);
    for (int i = 0; i < list.topLevelItemCount(); ++i) texts.append(list.topLevelItem(i)->text(0));
    return texts;
}

TEST(ChooseUserPrompt, ShowsTheNamesSortedAndAnswersTextEmptyOrNone)
{
    QtUserPrompt prompt;
    const std::vector<std::wstring> names{L"Window 2", L"alpha", L"Window 1"};
    QStringList shown;
    QString title;
    AnswerModal<CChooseItem>([&](CChooseItem& dialog) {
        shown = ListTexts(dialog);
        title = dialog.windowTitle();
        Button(dialog, 1).click();
    });
    // The preselected name is matched without regard to case, and the answer has the list's
    // spelling: "WINDOW 2" comes back as "Window 2". The sorting ignores case as well, since by
    // character code "alpha" would come after both windows.
    EXPECT_EQ(prompt.ChooseItem(L"Windows", names, L"WINDOW 2"), std::optional<std::wstring>(L"Window 2"));
    EXPECT_EQ(shown, (QStringList{"alpha", "Window 1", "Window 2"}));
    EXPECT_EQ(title, QStringLiteral("Windows"));

    AnswerModal<CChooseItem>([](CChooseItem& dialog) { Button(dialog, 1).click(); });
    // A start name that is not in the list selects nothing, and accepting then answers an empty
    // text. That differs from no answer at all, which means the chooser was cancelled.
    EXPECT_EQ(prompt.ChooseItem(L"Choose Item", names, L"none of them"), std::optional<std::wstring>(L""));

    AnswerModal<CChooseItem>([](CChooseItem& dialog) { Button(dialog, 2).click(); });
    EXPECT_EQ(prompt.ChooseItem(L"Choose Item", names, L"alpha"), std::nullopt);
}

class ChooseSession : public vxtest::PreferencesTest {
protected:
    void SetUp() override
    {
        vxtest::CopyFormsLibrarySet(set);
        editor = std::make_unique<CEditorSession>(false);
        ASSERT_NE(editor->GetApplication().OpenDocumentFile(set.WideFile("Forms.vxcl")), nullptr);
        editor->GetMainFrame().resize(1200, 900);
        editor->GetMainFrame().show();
    }
    void TearDown() override
    {
        // Shuts the editor down and destroys it while the temporary folder with its library still
        // exists.
        editor->ShutDown();
        editor.reset();
    }

    CVXClassStore& Store() { return editor->GetApplication().GetLibraryDocument()->GetClassStore(); }

    vxtest::ScopedTempFolder set;
    std::unique_ptr<CEditorSession> editor;
};

// The class form's "Object..." runs the window's item chooser over the open
// document's classes, and the class picked there becomes the attribute's.
TEST_F(ChooseSession, TheClassFormsObjectChoiceListsTheDocumentsClasses)
{
    CCSClass* pump = Store().FindClass(L"Pump");
    ASSERT_NE(pump, nullptr);
    editor->GetMainFrame().ShowItemProperties(FindKindRow(ItemClass)->openAs, pump);
    // Lets the new form's window become the active one before it is asked for.
    QCoreApplication::processEvents();
    QMdiSubWindow* window = editor->GetMainFrame().GetMdiArea()->activeSubWindow();
    auto* form = window != nullptr ? qobject_cast<CClassForm*>(window->widget()) : nullptr;
    ASSERT_NE(form, nullptr);
    CTreeItem* size = nullptr;
    for (CTreeItem* row : form->ClassList().VisibleRows()) {
        if (form->ClassList().GetDisplayText(*row, 0) == L"Size") size = row;
    }
    ASSERT_NE(size, nullptr);

    bool answered = false;
    QStringList shown;
    AnswerModal<CChooseItem>([&](CChooseItem& dialog) {
        shown = ListTexts(dialog);
        QTreeWidget& list = ItemList(dialog);
        list.setCurrentItem(list.findItems(QStringLiteral("Flange"), Qt::MatchExactly).front());
        answered = true;
        Button(dialog, 1).click();
    });
    // Entering this text in the type cell is what opens the chooser, so the answer is armed above.
    // The wait after it holds whether the chooser runs within this call or only from the event
    // loop.
    form->ClassList().Rows().SetCellText(*size, CCSClassAttribute::ColumnType, L"Object...");
    ASSERT_TRUE(QTest::qWaitFor([&] { return answered; }, 5000));
    QCoreApplication::processEvents();

    // The copied library set has ten classes, and Casing sorts first among them.
    EXPECT_EQ(shown.size(), 10);
    EXPECT_EQ(shown.front(), QStringLiteral("Casing"));
    const CCSClassAttribute* attribute = pump->FindAttribute(L"Size", false);
    ASSERT_NE(attribute, nullptr);
    EXPECT_EQ(attribute->GetDataType(), AttributeTypeObject);
    EXPECT_EQ(std::wstring(attribute->GetClassName()), L"Flange");
}

// Without an open document the choosers have nothing to list: they answer at
// once, as a cancelled one would.
TEST(ChooseUiDialogs, ChooseNothingWithoutADocument)
{
    // No answer is armed here, as no dialog may open. Both ways of having no document are tried:
    // no document source set, and a source that gives null.
    QtUiDialogs dialogs;
    EXPECT_EQ(dialogs.ChooseItem(ChooseItemKind::Class, L"", nullptr), std::nullopt);
    EXPECT_EQ(dialogs.ChooseQuantityType(L"", nullptr), std::nullopt);
    dialogs.SetDocumentSource([] { return static_cast<LibraryDocument*>(nullptr); });
    EXPECT_EQ(dialogs.ChooseItem(ChooseItemKind::Enumeration, L"", nullptr), std::nullopt);
}

TEST_F(ChooseSession, TheQuantityTypeChooserAnswersTheNameChosenInTheWindow)
{
    // The filters belong to the whole program, so choices left by an earlier test could otherwise
    // change what this chooser lists.
    ProgramQTypeFilters() = {};
    QtUiDialogs dialogs;
    dialogs.SetDocumentSource([this] { return editor->GetApplication().GetLibraryDocument(); });
    AnswerModal<ChooseQTypeDlg>([](ChooseQTypeDlg& dialog) { Button(dialog, 1).click(); });
    EXPECT_EQ(dialogs.ChooseQuantityType(L"thickness", nullptr), std::optional<std::wstring>(L"Thickness"));

    AnswerModal<CChooseItem>([](CChooseItem& dialog) { Button(dialog, 1).click(); });
    const std::optional<ItemHandle> view = dialogs.ChooseItem(ChooseItemKind::TopLevelClassView, L"pumpview", nullptr);
    ASSERT_TRUE(view.has_value());
    // The chooser answers a handle, not a name, so it is resolved in the store and must lead to
    // the very object found by name.
    EXPECT_EQ(Store().Resolve(*view).item, Store().FindItem<CCSClassView>(L"PumpView"));
}

} // namespace
