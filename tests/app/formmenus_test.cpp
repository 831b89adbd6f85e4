/*
 * Checks that the main menu bar follows the active form: a form's popup appears after Edit, its
 * extra entries join the Edit menu, and both go when another view becomes active. The fixture
 * opens a copied library set in a real window. Its helpers open forms, read the bar and signal
 * that a menu is about to open, which is when entry states and texts are worked out. The last test
 * needs no window and checks the menu tables themselves.
 */
#include "mainframemenustestsupport.h"
#include "support/scoped_temp_folder.h"

#include "app/frame/childframe.h"
#include "app/frame/formmenus.h"
#include "classstore/csclass.h"
#include "forms/classviewform/classviewform.h"
#include "forms/treelist.h"
#include "shell/iuidialogs.h"
#include "viewsunits/csclassview.h"
#include "viewsunits/cscompositeview.h"
#include "viewsunits/csenumeration.h"
#include "viewsunits/csclassviewbinding.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>

#include <filesystem>
#include <string>
#include <vector>

namespace {

// The editor with the forms' library set open: the menu bar follows the form
// whose frame is active.
class FormMenusTest : public vxtest::MenuSessionTest {
protected:
    void SetUp() override
    {
        namespace fs = std::filesystem;
        // The whole set is copied into the test's own folder, so whatever a test changes or saves
        // never reaches the shared fixtures. Only Forms.vxcl is opened directly.
        for (const char* name : {"Forms.vxcl", "FormsCompiled.vxcs", "FormsLocked.vxci", "FormsClosed.vxcl"}) {
            fs::copy_file(std::string(VX_FIXTURES_DIR) + "/forms/" + name, set.File(name));
        }
        Open(set.WideFile("Forms.vxcl"));
        Frame().resize(1200, 900);
        Frame().show();
        // Activation of sub-windows is what these tests watch, so they start only once the frame
        // is really on screen.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&Frame()));
    }

    QMdiArea& Area() { return *Frame().GetMdiArea(); }
    CVXClassStore& Store() { return Document()->GetClassStore(); }

    // The item's form, made or brought forward; null when none opened.
    QMdiSubWindow* OpenForm(FormView form, CCSBase* item, const wchar_t* name)
    {
        // Lookups give null for a name that is not in the store. Stopping here keeps that null
        // from being dereferenced for its handle, and the caller's assertion reports it.
        if (item == nullptr) return nullptr;
        QMdiSubWindow* frame = editor->GetItemViewWindows().OpenItemView(form, Store().HandleOf(*item), name);
        // Events queued by the opening run before the caller looks at the bar.
        QCoreApplication::processEvents();
        return frame;
    }
    QMdiSubWindow* OpenPumpView()
    {
        return OpenForm(FormView::ClassViewForm, Store().FindItem<CCSClassView>(L"PumpView"), L"PumpView");
    }

    QStringList MenuTitles()
    {
        // Texts are taken as stored, with the ampersand that marks the access key, so expected
        // titles must have it too.
        QStringList titles;
        for (QAction* menu : Frame().GetMenuBar()->actions()) titles.push_back(menu->text());
        return titles;
    }
    // The menu as it opens: its entries' states are computed then.
    QMenu* OpenedMenu(const QString& title)
    {
        // Finds the menu by its exact title and emits the signal Qt sends before showing it,
        // without putting a popup on screen. The states hold for that moment only, so a test calls
        // this again after changing the selection. Null means that no such menu stands in the bar.
        for (QAction* action : Frame().GetMenuBar()->actions()) {
            if (action->text() != title || action->menu() == nullptr) continue;
            emit action->menu()->aboutToShow();
            return action->menu();
        }
        return nullptr;
    }
    static QAction* Entry(const QMenu& menu, const QString& text)
    {
        // The whole text must match, including the ampersand and the shortcut after the tab. Null
        // is a useful answer too: it shows that an entry now goes by another text.
        for (QAction* action : menu.actions()) {
            if (action->text() == text) return action;
        }
        return nullptr;
    }
    static QStringList EntryTexts(const QMenu& menu)
    {
        QStringList texts;
        for (QAction* action : menu.actions()) {
            // Separators become "-", so that a comparison covers the grouping as well as the
            // order.
            texts.push_back(action->isSeparator() ? QStringLiteral("-") : action->text());
        }
        return texts;
    }

    vxtest::ScopedTempFolder set;
};

// The bar with no form's menus in it, in order; the tests also use it to see that nothing was left
// behind.
const QStringList kMainTitles = {QStringLiteral("&File"),   QStringLiteral("&Edit"),   QStringLiteral("&View"),
                                 QStringLiteral("&Insert"), QStringLiteral("&Tools"),  QStringLiteral("&Window"),
                                 QStringLiteral("&Help")};

QStringList WithAttributeMenu()
{
    QStringList titles = kMainTitles;
    // Index 2 puts the popup between Edit and View.
    titles.insert(2, QStringLiteral("&Attribute"));
    return titles;
}

TEST_F(FormMenusTest, AClassViewFormsMenusStandInTheBarWhileItsFrameIsActive)
{
    // Kept from before any form opens, to show later that the Edit menu gets back exactly its old
    // entries.
    const QStringList editBefore = EntryTexts(*Frame().GetMenu("&Edit"));
    ASSERT_EQ(MenuTitles(), kMainTitles);
    QMdiSubWindow* frame = OpenPumpView();
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(MenuTitles(), WithAttributeMenu());
    QMenu* attribute = OpenedMenu(QStringLiteral("&Attribute"));
    ASSERT_NE(attribute, nullptr);
    // The full list is compared, so adding, moving or renaming an entry of this form's popup means
    // changing this list as well.
    EXPECT_EQ(EntryTexts(*attribute),
              (QStringList{"Insert Attribute &Before\tIns", "Insert Attribute &After\tAlt+Ins",
                           "Insert Attribute Below Node", "-", "Insert Node Before", "Insert Node After",
                           "Insert Node Below Node", "-", "&Move Up", "Move Dow&n", "-", "Co&llapse All",
                           "&Expand All", "&Stop Sorting", "-", "Delete Lin&k", "Show links for alternate class...",
                           "-", "&Open Class", "Show &Usage\tF4", "C&heck Attribute\tF7", "-",
                           "Class View Properties...", "Custom Properties...",
                           "Attribute &Properties...\tShift+Enter"}));
    QStringList editWithForm = editBefore;
    // The form's entries go at the end of the Edit menu behind a separator, leaving the existing
    // ones where they were.
    editWithForm << "-" << "Copy A&ttribute";
    EXPECT_EQ(EntryTexts(*OpenedMenu(QStringLiteral("&Edit"))), editWithForm);

    // The form stays open here and only loses activation, which must already be enough to take its
    // menus away.
    editor->GetItemViewWindows().ActivateLibraryView();
    EXPECT_EQ(MenuTitles(), kMainTitles);
    EXPECT_EQ(EntryTexts(*Frame().GetMenu("&Edit")), editBefore);

    // Activating the form again must bring the popup back, once and in the same place.
    Area().setActiveSubWindow(frame);
    EXPECT_EQ(MenuTitles(), WithAttributeMenu());
    // Closing the active form is the other way out. Pending events run first, so that the bar is
    // read after the close has taken full effect.
    frame->close();
    QCoreApplication::processEvents();
    EXPECT_EQ(MenuTitles(), kMainTitles);
    EXPECT_EQ(EntryTexts(*Frame().GetMenu("&Edit")), editBefore);
}

// Without a row the row's commands are off; with one, Open Class names the
// view the reference row leads to, and a row that leads nowhere gives the
// entry its own text back.
TEST_F(FormMenusTest, TheEntriesShowTheFormsStatesAndTextsAsTheMenuOpens)
{
    QMdiSubWindow* frame = OpenPumpView();
    ASSERT_NE(frame, nullptr);
    auto* form = qobject_cast<CClassViewForm*>(frame->widget());
    ASSERT_NE(form, nullptr);
    QMenu* attribute = OpenedMenu(QStringLiteral("&Attribute"));
    ASSERT_NE(attribute, nullptr);
    // An entry's exact text and whether it should be enabled.
    struct Case {
        const char* text;
        bool enabled;
    };
    // Inserting, the view's own properties and the alternate class links need no row. The other
    // entries listed act on a row and must be off.
    const Case noRow[] = {
        {"Insert Attribute &Before\tIns", true}, {"Delete Lin&k", false},          {"&Open Class", false},
        {"Class View Properties...", true},      {"Custom Properties...", false},
        {"Attribute &Properties...\tShift+Enter", false},
        {"Show links for alternate class...", true},
    };
    for (const Case& c : noRow) {
        QAction* entry = Entry(*attribute, QString::fromUtf8(c.text));
        // A mistyped or renamed entry stops the test here with its text, before the null would be
        // used.
        ASSERT_NE(entry, nullptr) << c.text;
        EXPECT_EQ(entry->isEnabled(), c.enabled) << c.text;
    }
    EXPECT_FALSE(Entry(*OpenedMenu(QStringLiteral("&Edit")), QStringLiteral("Copy A&ttribute"))->isEnabled());

    CTreeList& list = *form->List();
    // The fourth top-level row refers to another view, so its target can be named in the menu.
    list.SelectTreeItem(list.Roots()[3].get());
    attribute = OpenedMenu(QStringLiteral("&Attribute"));
    // The old text must be gone, which shows that the entry itself was renamed and no second one
    // added beside it.
    EXPECT_EQ(Entry(*attribute, QStringLiteral("&Open Class")), nullptr);
    QAction* open = Entry(*attribute, QStringLiteral("Open NozzleView"));
    ASSERT_NE(open, nullptr);
    EXPECT_TRUE(open->isEnabled());
    EXPECT_TRUE(Entry(*attribute, QStringLiteral("Custom Properties..."))->isEnabled());
    EXPECT_TRUE(Entry(*OpenedMenu(QStringLiteral("&Edit")), QStringLiteral("Copy A&ttribute"))->isEnabled());

    // Size leads nowhere: the entry's own text is back.
    list.SelectTreeItem(list.Roots()[1].get());
    attribute = OpenedMenu(QStringLiteral("&Attribute"));
    // The text is restored although the entry is disabled, so the name of the previous row's
    // target does not linger.
    ASSERT_NE(Entry(*attribute, QStringLiteral("&Open Class")), nullptr);
    EXPECT_FALSE(Entry(*attribute, QStringLiteral("&Open Class"))->isEnabled());
}

// Chosen from the bar, an entry runs the active form's command: the new
// attribute's dialog opens, and Cancel takes the attribute away again.
TEST_F(FormMenusTest, AnEntryRunsTheActiveFormsCommand)
{
    ASSERT_NE(OpenPumpView(), nullptr);
    CCSClassView* view = Store().FindItem<CCSClassView>(L"PumpView");
    std::vector<CCSClassViewAttribute*> before;
    // The attributes are noted before the command runs, to compare with those left after the
    // cancelled dialog.
    view->GetAttributes(before);
    QMenu* attribute = OpenedMenu(QStringLiteral("&Attribute"));
    ASSERT_NE(attribute, nullptr);
    // Triggering the action takes the same path as a click in the menu, and no row needs to be
    // selected for it.
    Entry(*attribute, QStringLiteral("Insert Attribute &Before\tIns"))->trigger();
    QCoreApplication::processEvents();
    // The requests are recorded by the test's dialogs, so exactly one shows that the command ran
    // once and reached the dialog.
    ASSERT_EQ(dialogs.itemRequests.size(), 1U);
    EXPECT_EQ(dialogs.itemRequests[0].kind, ItemClassViewAttribute);
    // Marks the request as one for an attribute just made, as opposed to editing an existing one.
    EXPECT_TRUE(dialogs.itemRequests[0].newAttribute);
    EXPECT_EQ(dialogs.itemRequests[0].owner, Store().HandleOf(*view));
    std::vector<CCSClassViewAttribute*> after;
    view->GetAttributes(after);
    // Pointers are compared in order, so this also fails if the cancelled insert had replaced or
    // moved an attribute.
    EXPECT_EQ(after, before);
}

// A form without commands of its own, a results view and the library view
// show the main menus alone; going from one form to another swaps them.
// Closing the document closes the forms and takes their menus along.
TEST_F(FormMenusTest, OnlyTheActiveFormsKindShowsItsMenus)
{
    QMdiSubWindow* classView = OpenPumpView();
    ASSERT_NE(classView, nullptr);
    QMdiSubWindow* binding =
        OpenForm(FormView::ClassViewBindingForm, Store().FindItem<CCSClassViewBinding>(L"B1"), L"B1");
    ASSERT_NE(binding, nullptr);
    // Two different frames are needed, or the switching below would prove nothing.
    ASSERT_NE(binding, classView);
    // The binding form is now the active one and has no menus, so the class view's popup must go
    // although its form is still open.
    EXPECT_EQ(MenuTitles(), kMainTitles);
    Area().setActiveSubWindow(classView);
    EXPECT_EQ(MenuTitles(), WithAttributeMenu());
    // A results view is no item form at all, yet opening it must clear the popup in the same way.
    ASSERT_NE(editor->GetItemViewWindows().OpenResultsView(L"Find Results"), nullptr);
    EXPECT_EQ(MenuTitles(), kMainTitles);
    Area().setActiveSubWindow(classView);
    EXPECT_EQ(MenuTitles(), WithAttributeMenu());
    // A maximised form stays in front without being the active view.
    classView->showMaximized();
    editor->GetItemViewWindows().ActivateLibraryView();
    EXPECT_EQ(MenuTitles(), kMainTitles);
    // Going by way of the binding form makes the class view's activation a real change of
    // sub-window, whichever one Qt held as active before.
    Area().setActiveSubWindow(binding);
    Area().setActiveSubWindow(classView);
    EXPECT_EQ(MenuTitles(), WithAttributeMenu());
    // The class view's popup is in the bar at this point, so the check below shows that closing
    // the document removes it.
    editor->GetApplication().CloseDocument();
    QCoreApplication::processEvents();
    EXPECT_EQ(MenuTitles(), kMainTitles);
}

// Each kind of form brings its own menus, their entries in the states of
// the form's rules: without a row the forms insert at the top and move
// nothing, and the composite view form's Insert Before says so.
TEST_F(FormMenusTest, EachKindOfFormBringsItsOwnMenus)
{
    // One kind of form with an item to open it on. A null popup means no menu of its own, and a
    // null editAdds means that the Edit menu gains nothing.
    struct Case {
        FormView form;
        CCSBase* item;
        const wchar_t* name;
        const char* popup;
        const char* editAdds;
        const char* enabledEntry;
        const char* disabledEntry;
    };
    // The binding form stands last with only nulls: opening it after the others checks that their
    // menus are gone as well.
    const Case cases[] = {
        {FormView::ClassForm, Store().FindItem<CCSClass>(L"Pump"), L"Pump", "&Attribute", nullptr,
         "Insert &Before\tIns", "Move &Down"},
        {FormView::CompositeViewForm, Store().FindItem<CCSCompositeView>(L"PumpCV"), L"PumpCV", "&Attribute",
         "Copy A&ttribute", "Insert &Top\tIns", "Synchronise with Class Attribute"},
        {FormView::EnumerationForm, Store().FindItem<CCSEnumeration>(L"Colour"), L"Colour", "&Options", nullptr,
         "Enumeration Properties...", "&Move Up"},
        {FormView::ClassViewBindingForm, Store().FindItem<CCSClassViewBinding>(L"B1"), L"B1", nullptr, nullptr,
         nullptr, nullptr},
    };
    const QStringList editBefore = EntryTexts(*Frame().GetMenu("&Edit"));
    // Forms are not closed between rounds, so comparing the whole bar also shows that the previous
    // form's popup was replaced and not joined.
    for (const Case& c : cases) {
        // Adds the form's number to a failure message, as the checks are the same for all cases.
        SCOPED_TRACE(static_cast<int>(c.form));
        ASSERT_NE(OpenForm(c.form, c.item, c.name), nullptr);
        QStringList titles = kMainTitles;
        if (c.popup != nullptr) titles.insert(2, QString::fromUtf8(c.popup));
        EXPECT_EQ(MenuTitles(), titles);
        // A form may give the Edit menu's own entries texts of its own.
        const QStringList edit = EntryTexts(*OpenedMenu(QStringLiteral("&Edit")));
        if (c.editAdds != nullptr) {
            // Only the part behind the original entries is compared, because the form may have
            // given those other texts. The addition is a separator and one entry.
            EXPECT_EQ(edit.mid(editBefore.size()), (QStringList{"-", QString::fromUtf8(c.editAdds)}));
        } else {
            // With nothing added only the number of entries can be compared, for the same reason.
            EXPECT_EQ(edit.size(), editBefore.size());
        }
        // Without a popup there are no entries left to check.
        if (c.popup == nullptr) continue;
        QMenu* popup = OpenedMenu(QString::fromUtf8(c.popup));
        ASSERT_NE(popup, nullptr);
        QAction* enabled = Entry(*popup, QString::fromUtf8(c.enabledEntry));
        QAction* disabled = Entry(*popup, QString::fromUtf8(c.disabledEntry));
        ASSERT_NE(enabled, nullptr);
        ASSERT_NE(disabled, nullptr);
        // One entry expected on and one expected off for each form, so neither a menu left wholly
        // enabled nor one wholly disabled would pass.
        EXPECT_TRUE(enabled->isEnabled());
        EXPECT_FALSE(disabled->isEnabled());
    }
}

// The class form's Find Attribute, chosen from its popup, asks for the
// shown class.
TEST_F(FormMenusTest, TheClassFormsPopupFindsAttributesOfTheShownClass)
{
    CCSClass* pump = Store().FindItem<CCSClass>(L"Pump");
    ASSERT_NE(OpenForm(FormView::ClassForm, pump, L"Pump"), nullptr);
    QMenu* attribute = OpenedMenu(QStringLiteral("&Attribute"));
    ASSERT_NE(attribute, nullptr);
    // The shortcut is part of the text, so changing the key in the menu changes what must be
    // looked up here.
    QAction* find = Entry(*attribute, QStringLiteral("&Find Attribute...\tCtrl+Shift+F"));
    ASSERT_NE(find, nullptr);
    find->trigger();
    ASSERT_EQ(dialogs.findAttributeRequests.size(), 1U);
    EXPECT_EQ(dialogs.findAttributeRequests[0].kind, ItemClass);
    // The handle is compared and not the name, so the request must be for this very class in the
    // open store.
    EXPECT_EQ(dialogs.findAttributeRequests[0].item, Store().HandleOf(*pump));
}

// Every entry names a command of the table and shows a text.
TEST(FormMenus, EveryEntryHasACommandAndAText)
{
    for (const FormView form : {FormView::ClassForm, FormView::ClassViewForm, FormView::CompositeViewForm,
                                FormView::EnumerationForm}) {
        // Checked before the loops, since an empty list would let them pass without looking at a
        // single entry.
        EXPECT_FALSE(FormMenusOf(form).empty()) << static_cast<int>(form);
        for (const FormMenu& menu : FormMenusOf(form)) {
            for (const MenuEntry& entry : menu.entries) {
                // A separator has neither a command nor a text, so it is left out of both checks.
                if (entry.separator) continue;
                EXPECT_NE(FindCommand(entry.id), nullptr) << static_cast<int>(entry.id);
                EXPECT_FALSE(MenuEntryText(entry).empty()) << static_cast<int>(entry.id);
            }
        }
    }
    // The one form listed here without menus, which is why its case in the test above has no
    // popup.
    EXPECT_TRUE(FormMenusOf(FormView::ClassViewBindingForm).empty());
}

} // namespace
