/*
 * Runs the Customize dialog and the main window's toolbars together in a whole editor session,
 * then restarts the session to see what the settings kept. Tests act through the dialog's
 * controls, the menus or FrameCustomization directly, and check that the others agree. A user's
 * toolbar has two identities: its index among the toolbars present, which shifts when one before
 * it is deleted, and its number, which names both its widget and its settings group and stays.
 * Pointers into the window must be fetched again after Restart(). Questions and refusals go to the
 * fixture's prompt, which gives prepared answers and records the texts.
 */
#include "mainframemenustestsupport.h"

#include "app/frame/basicmenus.h"
#include "app/frame/owntoolbarrules.h"
#include "app/frame/toolbarbuttondrag.h"
#include "app/frame/toolbarcustomizedialog.h"
#include "app/frame/toolbarcustomizer.h"

#include <QComboBox>
#include <QDropEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QSettings>
#include <QTabWidget>
#include <QToolBar>

#include <memory>

namespace {

// Below this group each toolbar has a group named by its number, holding Name, Buttons and Shown,
// as in "/1/Shown".
const QString kOwnToolbars = QStringLiteral("38.0/VXBXR/Customization/OwnToolbars");

// The toolbars a user makes in the Customize dialog, offscreen over the real
// main window; a restart builds the window again from the same settings.
class OwnToolbarsSession : public vxtest::WindowDialogsSessionTest {
protected:
    // Returns null when no dialog turned up, so callers assert on the result before using it. The
    // checks inside are EXPECTs because an ASSERT cannot be used in a function that returns a
    // value.
    ToolbarCustomizeDialog* OpenToolbarsPage()
    {
        Choose(Cmd::Customize);
        auto* dialog = Frame().findChild<ToolbarCustomizeDialog*>();
        if (dialog == nullptr) return nullptr;
        EXPECT_TRUE(QTest::qWaitForWindowExposed(dialog));
        auto* tabs = dialog->findChild<QTabWidget*>();
        tabs->setCurrentIndex(1);
        EXPECT_EQ(tabs->tabText(1), "Toolbars");
        return dialog;
    }
    // Ends the session and starts another over the same settings. The old one is destroyed before
    // the new one is built; a plain assignment would construct the new session while the old one
    // still existed. With shown left false the main window is not put on screen, so tests then ask
    // about visibility with isVisibleTo().
    void Restart(bool shown = false)
    {
        editor->ShutDown();
        editor.reset();
        editor = std::make_unique<CEditorSession>(false, nullptr);
        if (shown) editor->ShowMainFrame();
    }
    // Finds a control by its type and object name, and gives null when there is no such child.
    template <class T>
    static T* Control(const QWidget& dialog, const char* name)
    {
        return dialog.findChild<T*>(QString::fromLatin1(name));
    }
    static QStringList Texts(const QListWidget& list)
    {
        QStringList texts;
        for (int row = 0; row < list.count(); ++row) texts.push_back(list.item(row)->text());
        return texts;
    }
    // Looks a toolbar up by its number, not by its index. The first one made has number 1 but
    // index 2, since the window's own two come before it.
    QToolBar* OwnToolbar(int number)
    {
        return Frame().findChild<QToolBar*>(QStringLiteral("OwnToolbar%1").arg(number));
    }
    // The entries of View > Toolbars as it opens, and of the toolbars' menu.
    QStringList ViewToolbarsEntries()
    {
        QMenu* toolbars = Frame().GetMenu("&View")->findChild<QMenu*>(QStringLiteral("Toolbars"));
        // Emitted by hand because the menu is not popped up here: whatever it does on opening
        // happens before its entries are read.
        emit toolbars->aboutToShow();
        return EntryTexts(*toolbars);
    }
    QStringList ContextMenuEntries()
    {
        // The caller owns the menu that createPopupMenu() returns, and Qt allows it to return
        // null, which counts here as no entries.
        const std::unique_ptr<QMenu> menu(Frame().createPopupMenu());
        return menu != nullptr ? EntryTexts(*menu) : QStringList();
    }
    static QStringList EntryTexts(const QMenu& menu)
    {
        QStringList texts;
        for (const QAction* action : menu.actions()) {
            texts.push_back(action->isSeparator() ? QStringLiteral("|") : action->text());
        }
        return texts;
    }
    // Plays a drag of a command onto the bar by sending the enter and drop events itself. The
    // point is at the bar's right edge, so a command lands behind those already there: Close and
    // then Save give that order. Both events hold just a pointer to the mime data, which therefore
    // lives until the end of the function.
    static void DropCommand(QToolBar& bar, Cmd id)
    {
        QMimeData mime;
        mime.setData(QString::fromLatin1(kDraggedButtonMimeType), DraggedButtonData({id, std::nullopt, 0}));
        const QPoint at(bar.width() - 1, 1);
        QDragEnterEvent enter(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&bar, &enter);
        EXPECT_TRUE(enter.isAccepted());
        QDropEvent dropped(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&bar, &dropped);
        EXPECT_TRUE(dropped.isAccepted());
        // Lets pending layout work run, so that the width the next drop is aimed by can take in
        // the new button.
        QCoreApplication::processEvents();
    }
    // QSettings cannot be copied; returning a temporary works because it is built directly in the
    // caller's object.
    static QSettings UserSettings() { return QSettings(QStringLiteral("Brenmark"), QStringLiteral("Tolvik Ferrano")); }
};

TEST_F(OwnToolbarsSession, ANewToolbarIsNamedShownAndListedAndComesBackWithItsButtonsAfterARestart)
{
    ToolbarCustomizeDialog* dialog = OpenToolbarsPage();
    ASSERT_NE(dialog, nullptr);
    auto* list = Control<QListWidget>(*dialog, "toolbarList");
    EXPECT_EQ(Texts(*list), (QStringList{"Standard", "Attributes"}));

    Control<QPushButton>(*dialog, "newToolbar")->click();

    EXPECT_EQ(Texts(*list), (QStringList{"Standard", "Attributes", "Custom 1"}));
    // Rows follow the toolbars' indexes, so the new toolbar is row 2 and becomes the current one.
    EXPECT_EQ(list->currentRow(), 2);
    QToolBar* own = OwnToolbar(1);
    ASSERT_NE(own, nullptr);
    EXPECT_EQ(own->windowTitle(), "Custom 1");
    // isVisibleTo() asks whether the bar would show if the window did, so the answer does not
    // depend on the window being on screen.
    EXPECT_TRUE(own->isVisibleTo(&Frame()));
    EXPECT_TRUE(own->actions().isEmpty());
    EXPECT_EQ(list->item(2)->checkState(), Qt::Checked);
    // Its name is open for editing at once: typing names it.
    auto* editor = list->findChild<QLineEdit*>();
    // This local is the list's line edit and hides the fixture's session of the same name.
    // Restart() further down is a member function and still works on the session.
    ASSERT_NE(editor, nullptr);
    editor->selectAll();
    // The blank typed at the end is tidied away, so the title becomes "My Tools" without it.
    QTest::keyClicks(editor, QStringLiteral("My Tools "));
    QTest::keyClick(editor, Qt::Key_Return);
    QCoreApplication::processEvents();
    EXPECT_EQ(own->windowTitle(), "My Tools");
    EXPECT_EQ(list->item(2)->text(), "My Tools");
    EXPECT_EQ(Control<QComboBox>(*dialog, "toolbars")->itemText(2), "My Tools") << "the Commands page offers it";

    DropCommand(*own, Cmd::Close);
    DropCommand(*own, Cmd::Save);
    // The very same QAction objects as the commands' own are expected, not copies with equal
    // texts.
    EXPECT_EQ(own->actions(), (QList<QAction*>{Action(Cmd::Close), Action(Cmd::Save)}));
    dialog->close();
    EXPECT_EQ(ViewToolbarsEntries(),
              (QStringList{"Standard Toolbar", "Attributes Toolbar", "My Tools", "|", "&Customize..."}));
    EXPECT_EQ(ContextMenuEntries(),
              (QStringList{"Standard Toolbar", "Attributes Toolbar", "My Tools", "|", "&Customize..."}));

    Restart();
    // The old pointer belonged to the window that is gone. From here on Action() gives the new
    // window's actions as well.
    own = OwnToolbar(1);
    ASSERT_NE(own, nullptr);
    EXPECT_EQ(own->windowTitle(), "My Tools");
    EXPECT_EQ(own->actions(), (QList<QAction*>{Action(Cmd::Close), Action(Cmd::Save)}));
    EXPECT_TRUE(own->isVisibleTo(&Frame()));
    EXPECT_EQ(Frame().GetCustomization().ToolbarName(2), "My Tools");
    EXPECT_EQ(ViewToolbarsEntries(),
              (QStringList{"Standard Toolbar", "Attributes Toolbar", "My Tools", "|", "&Customize..."}));
}

// Hidden from its menu entry or from the dialog's list, it stays hidden over
// a restart, the window's remembered layout and all.
TEST_F(OwnToolbarsSession, AToolbarHiddenStaysHiddenAfterARestart)
{
    editor->ShowMainFrame();
    // Made without the dialog: the first call gives number 1 at index 2, the second number 2 at
    // index 3.
    Frame().GetCustomization().NewToolbar();
    Frame().GetCustomization().NewToolbar();
    ASSERT_NE(OwnToolbar(2), nullptr);
    EXPECT_EQ(ViewToolbarsEntries(),
              (QStringList{"Standard Toolbar", "Attributes Toolbar", "Custom 1", "Custom 2", "|", "&Customize..."}));
    QMenu* toolbars = Frame().GetMenu("&View")->findChild<QMenu*>(QStringLiteral("Toolbars"));
    // Entry 2 is "Custom 1", after the window's own two. It is shown at this point, so triggering
    // its entry hides it.
    toolbars->actions()[2]->trigger();
    EXPECT_FALSE(OwnToolbar(1)->isVisibleTo(&Frame()));
    EXPECT_FALSE(UserSettings().value(kOwnToolbars + QStringLiteral("/1/Shown")).toBool());

    Restart(true);
    ASSERT_NE(OwnToolbar(1), nullptr);
    EXPECT_FALSE(OwnToolbar(1)->isVisibleTo(&Frame()));
    EXPECT_TRUE(OwnToolbar(2)->isVisibleTo(&Frame()));
    // Index 2 here is the toolbar with number 1.
    EXPECT_FALSE(Frame().GetCustomization().IsToolbarShown(2));

    ToolbarCustomizeDialog* dialog = OpenToolbarsPage();
    ASSERT_NE(dialog, nullptr);
    auto* list = Control<QListWidget>(*dialog, "toolbarList");
    EXPECT_EQ(list->item(2)->checkState(), Qt::Unchecked);
    // The two states are swapped, so the next restart has to remember one toolbar shown again and
    // the other newly hidden. Both take effect at once, while the dialog is still open.
    list->item(2)->setCheckState(Qt::Checked);
    list->item(3)->setCheckState(Qt::Unchecked);
    EXPECT_TRUE(OwnToolbar(1)->isVisibleTo(&Frame()));
    EXPECT_FALSE(OwnToolbar(2)->isVisibleTo(&Frame()));
    dialog->close();

    Restart(true);
    EXPECT_TRUE(OwnToolbar(1)->isVisibleTo(&Frame()));
    EXPECT_FALSE(OwnToolbar(2)->isVisibleTo(&Frame()));
}

TEST_F(OwnToolbarsSession, TheWindowsOwnToolbarsAreResetButNeitherRenamedNorDeleted)
{
    ToolbarCustomizeDialog* dialog = OpenToolbarsPage();
    ASSERT_NE(dialog, nullptr);
    auto* list = Control<QListWidget>(*dialog, "toolbarList");
    auto* rename = Control<QPushButton>(*dialog, "renameToolbar");
    auto* remove = Control<QPushButton>(*dialog, "deleteToolbar");
    auto* reset = Control<QPushButton>(*dialog, "resetToolbar");
    // Row 1 is Attributes, whose buttons still equal the defaults, so there is nothing for a reset
    // to do.
    list->setCurrentRow(1);
    EXPECT_FALSE(rename->isEnabled());
    EXPECT_FALSE(remove->isEnabled());
    EXPECT_FALSE(reset->isEnabled()) << "as at first";
    EXPECT_FALSE(list->item(1)->flags().testFlag(Qt::ItemIsEditable));
    // RenameToolbar() answers with the reason for a refusal, so the rule holds for callers that do
    // not go through the dialog's disabled button.
    EXPECT_EQ(Frame().GetCustomization().RenameToolbar(1, QStringLiteral("Mine")),
              L"The window's own toolbars keep their names.");

    // The button is removed behind the dialog's back. The reset becoming available shows that the
    // open dialog follows changes made elsewhere.
    Frame().GetCustomization().RemoveButton(1, 0);
    ASSERT_TRUE(reset->isEnabled());
    reset->click();
    EXPECT_EQ(Frame().GetCustomization().Buttons(1), DefaultToolbarButtons(1));
    // With the defaults back the reset goes off again.
    EXPECT_FALSE(reset->isEnabled());

    list->item(0)->setCheckState(Qt::Unchecked);
    EXPECT_FALSE(Frame().GetStandardToolBar()->isVisibleTo(&Frame()));
    EXPECT_FALSE(Checked(Cmd::StandardToolbar)) << "its menu entry agrees";
    dialog->close();
}

TEST_F(OwnToolbarsSession, ANameAnotherToolbarHasIsRefusedAndTheOldNameStays)
{
    ToolbarCustomizeDialog* dialog = OpenToolbarsPage();
    ASSERT_NE(dialog, nullptr);
    auto* list = Control<QListWidget>(*dialog, "toolbarList");
    Control<QPushButton>(*dialog, "newToolbar")->click();
    Control<QPushButton>(*dialog, "newToolbar")->click();
    EXPECT_EQ(Texts(*list), (QStringList{"Standard", "Attributes", "Custom 1", "Custom 2"}));
    EXPECT_TRUE(Control<QPushButton>(*dialog, "renameToolbar")->isEnabled());

    // Changing an item's text stands in for a finished edit in the list. "custom 1" collides with
    // "Custom 1" because case is ignored, and the blanks on the next line tidy down to no name at
    // all.
    list->item(3)->setText(QStringLiteral("custom 1"));
    list->item(2)->setText(QStringLiteral("  "));

    const std::vector<std::wstring> refused{L"There is already a toolbar named \"custom 1\".",
                                            L"A toolbar needs a name."};
    // One message for each refused name, in the order they were tried.
    EXPECT_EQ(prompt.Texts(), refused);
    EXPECT_EQ(Texts(*list), (QStringList{"Standard", "Attributes", "Custom 1", "Custom 2"}));
    EXPECT_EQ(OwnToolbar(2)->windowTitle(), "Custom 2");
    // The refused name did not reach the settings either.
    EXPECT_EQ(UserSettings().value(kOwnToolbars + QStringLiteral("/2/Name")).toString(), "Custom 2");
    dialog->close();
}

TEST_F(OwnToolbarsSession, ADeletedToolbarGoesFromTheWindowTheMenusAndTheSettingsOnceConfirmed)
{
    ToolbarCustomizeDialog* dialog = OpenToolbarsPage();
    ASSERT_NE(dialog, nullptr);
    auto* list = Control<QListWidget>(*dialog, "toolbarList");
    Control<QPushButton>(*dialog, "newToolbar")->click();
    Control<QPushButton>(*dialog, "newToolbar")->click();
    // Index 2 is "Custom 1", the toolbar about to be deleted; it gets a button so that the
    // deletion has something to take along.
    Frame().GetCustomization().AddButton(2, Cmd::Close, 0);
    // The delete button acts on the current row, and making the second toolbar moved that row on.
    list->setCurrentRow(2);

    // Used up in order: the first click on delete is answered no, the second yes.
    prompt.answers = {PromptAnswer::No, PromptAnswer::Yes};
    Control<QPushButton>(*dialog, "deleteToolbar")->click();
    EXPECT_NE(OwnToolbar(1), nullptr) << "answered no";
    Control<QPushButton>(*dialog, "deleteToolbar")->click();

    EXPECT_EQ(prompt.Texts(), (std::vector<std::wstring>(2, L"Delete the toolbar \"Custom 1\" with its buttons?")));
    EXPECT_EQ(OwnToolbar(1), nullptr);
    EXPECT_EQ(Texts(*list), (QStringList{"Standard", "Attributes", "Custom 2"}));
    // The indexes close up after the deletion: "Custom 2" moves from 3 to 2, while its number is
    // still 2, as the lookups after the restart show.
    EXPECT_EQ(Frame().GetCustomization().ToolbarName(2), "Custom 2");
    // The Commands page's list shrinks along with it: the window's two and the one left.
    EXPECT_EQ(Control<QComboBox>(*dialog, "toolbars")->count(), 3);
    EXPECT_FALSE(UserSettings().contains(kOwnToolbars + QStringLiteral("/1/Name")));
    dialog->close();
    EXPECT_EQ(ContextMenuEntries(),
              (QStringList{"Standard Toolbar", "Attributes Toolbar", "Custom 2", "|", "&Customize..."}));

    Restart();
    EXPECT_EQ(OwnToolbar(1), nullptr);
    ASSERT_NE(OwnToolbar(2), nullptr);
    // The window's own toolbars are counted too, so one of the user's makes three.
    EXPECT_EQ(Frame().GetCustomization().ToolbarCount(), 3u);
    // The freed name and number are the next toolbar's.
    EXPECT_EQ(Frame().GetCustomization().ToolbarName(Frame().GetCustomization().NewToolbar()), "Custom 1");
    EXPECT_NE(OwnToolbar(1), nullptr);
}

TEST_F(OwnToolbarsSession, TheOptionsPageResetsTheRememberedMenuUsageOnceConfirmed)
{
    BasicMenus& menus = Frame().GetBasicMenus();
    // Two commands count as used, so the sizes below tell a refused reset from one carried out.
    menus.SetUsedCommands({Cmd::Close, Cmd::CheckLibrary});
    ToolbarCustomizeDialog* dialog = OpenToolbarsPage();
    ASSERT_NE(dialog, nullptr);
    // The pages are Commands, Toolbars and Options, so the last is tab 2.
    dialog->findChild<QTabWidget*>()->setCurrentIndex(2);
    auto* reset = Control<QPushButton>(*dialog, "resetMenuUsage");
    ASSERT_NE(reset, nullptr);

    prompt.answers = {PromptAnswer::No, PromptAnswer::Yes};
    QTest::mouseClick(reset, Qt::LeftButton);
    EXPECT_EQ(menus.UsedCommands().size(), 2u) << "answered no";
    QTest::mouseClick(reset, Qt::LeftButton);

    ASSERT_EQ(prompt.asked.size(), 2u);
    EXPECT_EQ(prompt.asked[1].text, kResetMenuUsageQuestion);
    EXPECT_EQ(prompt.asked[1].buttons, PromptButtons::YesNo);
    EXPECT_TRUE(menus.UsedCommands().empty());
    dialog->close();

    // Shows that the emptied usage was also stored, and does not come back with the next session.
    Restart();
    EXPECT_TRUE(Frame().GetBasicMenus().UsedCommands().empty());
}

// A hand-edited settings file: a toolbar keeps what can be read of it, and
// the log says what could not and where.
TEST_F(OwnToolbarsSession, AStoredToolbarWithATakenNameOrUnreadableButtonsIsMadeWhatItCanBe)
{
    // Restart() will not do here, because the settings have to be edited between the two sessions,
    // with neither running.
    editor->ShutDown();
    editor.reset();
    {
        // The block ends the object's life before the next session starts: QSettings writes
        // pending changes when it is destroyed.
        QSettings settings = UserSettings();
        settings.setValue(kOwnToolbars + QStringLiteral("/3/Name"), QStringLiteral("Standard"));
        // One entry that is not a number spoils the whole list: the toolbar ends up with no
        // buttons, not just without the second one.
        settings.setValue(kOwnToolbars + QStringLiteral("/3/Buttons"), QStringLiteral("57600 Save"));
        settings.setValue(kOwnToolbars + QStringLiteral("/5/Name"), QStringLiteral("Mine"));
        // A readable list: two command numbers with a separator between them, which come back as
        // New, a separator and Save.
        settings.setValue(kOwnToolbars + QStringLiteral("/5/Buttons"), QStringLiteral("57600 | 57603"));
        settings.setValue(kOwnToolbars + QStringLiteral("/5/Shown"), QStringLiteral("0"));
        // A group whose name is not a number makes no toolbar, so the count below is four: the
        // window's two plus numbers 3 and 5.
        settings.setValue(kOwnToolbars + QStringLiteral("/first/Name"), QStringLiteral("None"));
    }
    editor = std::make_unique<CEditorSession>(false, nullptr);

    FrameCustomization& customization = Frame().GetCustomization();
    ASSERT_EQ(customization.ToolbarCount(), 4u);
    // Number 3 takes index 2. Its stored name belongs to the window, so it gets the first free
    // one, "Custom 1", which follows the names in use and not its own number.
    EXPECT_EQ(customization.ToolbarName(2), "Custom 1");
    EXPECT_TRUE(customization.Buttons(2).empty());
    EXPECT_EQ(customization.ToolbarName(3), "Mine");
    EXPECT_EQ(customization.Buttons(3), (ToolbarButtons{{Cmd::New, false}, {Cmd{}, true}, {Cmd::Save, false}}));
    EXPECT_FALSE(customization.IsToolbarShown(3));
    bool toldName = false;
    bool toldButtons = false;
    // Other lines may be logged too, so each is searched. The place and the complaint must stand
    // in the same line, since a message without the group would not tell a reader where to look.
    for (const std::wstring& line : capture_.debug.lines) {
        const bool place = line.find(L"Tolvik Ferrano.conf, 38.0/VXBXR/Customization/OwnToolbars/3") !=
                           std::wstring::npos;
        toldName = toldName || (place && line.find(L"\"Standard\"") != std::wstring::npos &&
                                line.find(L"\"Custom 1\"") != std::wstring::npos);
        toldButtons = toldButtons || (place && line.find(L"not a list of commands") != std::wstring::npos);
    }
    EXPECT_TRUE(toldName);
    EXPECT_TRUE(toldButtons);
}

} // namespace
