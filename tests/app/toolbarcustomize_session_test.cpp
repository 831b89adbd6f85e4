/*
 * Drives toolbar customising through the real main window, mostly by way of the Customize dialog,
 * with some tests sending drops or calling the customisation directly. A change goes to the
 * window's customisation, which updates the toolbars and the user's settings; a restart then shows
 * what was really kept. Toolbar 0 is Standard and toolbar 1 is Attributes throughout. The last
 * test uses injected dialogs instead and checks only what the request hands over.
 */
#include "mainframemenustestsupport.h"

#include "app/frame/basicmenus.h"
#include "app/frame/toolbarbuttondrag.h"
#include "app/frame/toolbarcustomizedialog.h"
#include "app/frame/toolbarcustomizer.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDropEvent>
#include <QListWidget>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QSettings>
#include <QToolBar>

#include <filesystem>
#include <memory>

namespace {

// Where the Standard toolbar's buttons are kept; the key is present only while they differ from
// the default.
const QString kStandardKey = QStringLiteral("38.0/VXBXR/Customization/Toolbars/Standard");

// The editor's Customize dialog as a user drives it, offscreen, over the real
// main window; a restart builds the window again from the same settings.
class CustomizeSession : public vxtest::WindowDialogsSessionTest {
protected:
    // Returns null if the command opened no dialog, so callers assert before using it. The dialog
    // is looked up as a child of the frame and therefore does not survive a restart.
    ToolbarCustomizeDialog* OpenCustomize()
    {
        Choose(Cmd::Customize);
        auto* dialog = Frame().findChild<ToolbarCustomizeDialog*>();
        if (dialog != nullptr) {
            EXPECT_TRUE(QTest::qWaitForWindowExposed(dialog));
        }
        return dialog;
    }
    void Restart()
    {
        editor->ShutDown();
        // The old session is destroyed before the new one is built; a plain assignment would have
        // both alive at once. Pointers to the old window's dialogs, menus and actions are invalid
        // afterwards and must be fetched again.
        editor.reset();
        editor = std::make_unique<CEditorSession>(false, nullptr);
    }
    template <class T>
    static T* Control(const QWidget& dialog, const char* name)
    {
        // Controls are found by type and object name together; a mismatch in either gives null.
        return dialog.findChild<T*>(QString::fromLatin1(name));
    }
    static int RowOf(const QListWidget& list, const QString& text)
    {
        for (int row = 0; row < list.count(); ++row) {
            if (list.item(row)->text() == text) return row;
        }
        // As a current row, -1 means that nothing is chosen, so a text that is not found selects
        // no entry.
        return -1;
    }
    bool OnStandardToolBar(Cmd id) { return Frame().GetStandardToolBar()->actions().contains(Action(id)); }
    // In the program's user settings, where the recent files are too.
    static bool Stored(const QString& key)
    {
        // QSettings objects for the same file share their data within the process, so this one
        // sees the window's changes at once.
        return QSettings(QStringLiteral("Brenmark"), QStringLiteral("Tolvik Ferrano")).contains(key);
    }
};

TEST_F(CustomizeSession, AButtonRemovedStaysRemovedAfterARestartUntilTheToolbarIsReset)
{
    ToolbarCustomizeDialog* dialog = OpenCustomize();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_FALSE(dialog->isModal()) << "buttons are dragged onto the toolbars while it is open";
    EXPECT_TRUE(Frame().GetCustomization().IsCustomizing());
    auto* buttons = Control<QListWidget>(*dialog, "buttons");
    auto* reset = Control<QPushButton>(*dialog, "reset");
    EXPECT_EQ(Control<QComboBox>(*dialog, "toolbars")->currentText(), "Standard");
    EXPECT_FALSE(reset->isEnabled()) << "the toolbar is its default";

    buttons->setCurrentRow(RowOf(*buttons, QStringLiteral("Make Class Store")));
    QTest::mouseClick(Control<QPushButton>(*dialog, "remove"), Qt::LeftButton);

    // The removal shows in the toolbar, the list and the settings while the dialog is still open;
    // closing it is not what applies the change.
    EXPECT_FALSE(OnStandardToolBar(Cmd::MakeClassStore));
    EXPECT_EQ(RowOf(*buttons, QStringLiteral("Make Class Store")), -1);
    EXPECT_TRUE(reset->isEnabled());
    EXPECT_TRUE(Stored(kStandardKey));
    QTest::mouseClick(dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Close), Qt::LeftButton);
    EXPECT_FALSE(Frame().GetCustomization().IsCustomizing());

    Restart();
    EXPECT_FALSE(OnStandardToolBar(Cmd::MakeClassStore));
    // A button that was not removed is still there, which shows that the stored list was read
    // rather than the toolbar left empty.
    EXPECT_TRUE(OnStandardToolBar(Cmd::CheckLibrary));
    // Removing a button takes the action off the toolbar only; the action itself keeps Ctrl+F8.
    EXPECT_TRUE(Action(Cmd::MakeClassStore)->shortcuts().contains(QKeySequence(Qt::CTRL | Qt::Key_F8)))
        << "its key stays";

    // The earlier dialog went away with the old window, so a new one is opened.
    dialog = OpenCustomize();
    ASSERT_NE(dialog, nullptr);
    QTest::mouseClick(Control<QPushButton>(*dialog, "reset"), Qt::LeftButton);
    EXPECT_TRUE(OnStandardToolBar(Cmd::MakeClassStore));
    EXPECT_EQ(Frame().GetCustomization().Buttons(0), DefaultToolbarButtons(0));
    // Reset deletes the stored key instead of writing the default list into it.
    EXPECT_FALSE(Stored(kStandardKey)) << "a default toolbar keeps nothing";
    dialog->close();

    // A second restart shows that the reset was kept too, not just applied to the open window.
    Restart();
    EXPECT_TRUE(OnStandardToolBar(Cmd::MakeClassStore));
}

TEST_F(CustomizeSession, ACommandOfAMenuIsAddedAfterTheChosenButtonOfTheChosenToolbar)
{
    ToolbarCustomizeDialog* dialog = OpenCustomize();
    ASSERT_NE(dialog, nullptr);
    // Switches the dialog to the Attributes toolbar, so that the buttons list below refers to that
    // one.
    Control<QComboBox>(*dialog, "toolbars")->setCurrentIndex(1);
    auto* categories = Control<QListWidget>(*dialog, "categories");
    auto* commands = Control<QListWidget>(*dialog, "commands");
    auto* buttons = Control<QListWidget>(*dialog, "buttons");
    auto* add = Control<QPushButton>(*dialog, "add");
    EXPECT_EQ(categories->item(0)->text(), "File");
    EXPECT_FALSE(add->isEnabled()) << "no command chosen";
    // The category is chosen first, so that the search for Close runs over the commands of File.
    categories->setCurrentRow(0);
    commands->setCurrentRow(RowOf(*commands, QStringLiteral("Close")));
    // The chosen button is the anchor: with row 0 chosen, the new button goes to index 1 and
    // becomes the current row.
    buttons->setCurrentRow(0);
    ASSERT_TRUE(add->isEnabled());

    QTest::mouseClick(add, Qt::LeftButton);

    const QList<QAction*> attributes = Frame().GetAttributesToolBar()->actions();
    // Guards the index below, which would be out of range if the button had not been added.
    ASSERT_GE(attributes.size(), 2);
    EXPECT_EQ(attributes[1], Action(Cmd::Close));
    EXPECT_EQ(buttons->currentRow(), 1) << "the new button is chosen";
    EXPECT_EQ(buttons->item(1)->text(), "Close");

    // A second request brings the same dialog forward.
    Choose(Cmd::Customize);
    EXPECT_EQ(Frame().findChildren<ToolbarCustomizeDialog*>().size(), 1);
    dialog->close();
}

TEST_F(CustomizeSession, WhileCustomisingTheToolbarMenusStayShut)
{
    ToolbarCustomizeDialog* dialog = OpenCustomize();
    ASSERT_NE(dialog, nullptr);
    // The caller owns the menu that createPopupMenu returns, so it is wrapped at once and is freed
    // even if the expectation fails.
    EXPECT_EQ(std::unique_ptr<QMenu>(Frame().createPopupMenu()), nullptr);
    QMenu* view = Frame().GetMenu("&View");
    QMenu* toolbars = view->findChild<QMenu*>(QStringLiteral("Toolbars"));
    // Emitted by hand to bring the entry's state up to date without opening the menu; it is
    // repeated after the dialog closes for the same reason.
    emit view->aboutToShow();
    EXPECT_FALSE(toolbars->menuAction()->isEnabled());

    dialog->close();
    emit view->aboutToShow();
    EXPECT_TRUE(toolbars->menuAction()->isEnabled());
    const std::unique_ptr<QMenu> menu(Frame().createPopupMenu());
    ASSERT_NE(menu, nullptr);
    // Checked before indexing: Customize is expected as the fourth and last entry, at index 3.
    ASSERT_EQ(menu->actions().size(), 4);
    EXPECT_EQ(menu->actions()[3], Action(Cmd::Customize));
}

TEST_F(CustomizeSession, TheFullMenusOptionTakesEffectAtOnceAndIsRemembered)
{
    ToolbarCustomizeDialog* dialog = OpenCustomize();
    ASSERT_NE(dialog, nullptr);
    auto* always = Control<QCheckBox>(*dialog, "alwaysFullMenus");
    EXPECT_FALSE(always->isChecked());
    always->click();
    // The dialog is still open here, so the option acts without waiting for it to close.
    EXPECT_TRUE(Frame().GetBasicMenus().AlwaysShowsFullMenus());
    dialog->close();

    Restart();
    EXPECT_TRUE(Frame().GetBasicMenus().AlwaysShowsFullMenus());
    Frame().show();
    QMenu* file = Frame().GetMenu("&File");
    // popup returns immediately, unlike exec, so the test can look at the open menu once the
    // events have run.
    file->popup(Frame().mapToGlobal(QPoint(10, 30)));
    QCoreApplication::processEvents();
    // No entry for unfolding the menu is expected, since File already shows its full content,
    // Close included.
    EXPECT_EQ(Frame().GetBasicMenus().FullMenuEntry(*file), nullptr);
    EXPECT_TRUE(file->actions().contains(Action(Cmd::Close)));
    file->hide();
}

// A drop on a toolbar, from the dialog's command list or of a button dragged
// from a toolbar, puts the button where it lands.
TEST_F(CustomizeSession, ADroppedCommandOrButtonLandsWhereItIsDropped)
{
    Frame().show();
    // The window must be on screen before button geometries are read, because the drop points are
    // computed from them.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&Frame()));
    QToolBar* standard = Frame().GetStandardToolBar();
    QToolBar* attributes = Frame().GetAttributesToolBar();
    // Sends the enter event before the drop, as a real drag does, and expects both to be accepted.
    // The events are delivered directly, so the mime data on the stack lives long enough.
    const auto drop = [](QToolBar& bar, const DraggedButton& button, QPoint at) {
        QMimeData mime;
        mime.setData(QString::fromLatin1(kDraggedButtonMimeType), DraggedButtonData(button));
        QDragEnterEvent enter(at, Qt::CopyAction | Qt::MoveAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&bar, &enter);
        EXPECT_TRUE(enter.isAccepted());
        QDropEvent dropped(at, Qt::CopyAction | Qt::MoveAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&bar, &dropped);
        EXPECT_TRUE(dropped.isAccepted());
        // The change once the drop is over, then the toolbar laid out again.
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    };
    // New is the first button of the default toolbar, so its rectangle marks the front.
    const QRect first = standard->widgetForAction(Action(Cmd::New))->geometry();

    // No source toolbar means the command comes from the dialog's list. The point lies one pixel
    // inside the first button's corner, and the new button lands in front of it.
    drop(*standard, {Cmd::Close, std::nullopt, 0}, first.topLeft() + QPoint(1, 1));
    EXPECT_EQ(standard->actions().front(), Action(Cmd::Close));

    // Computed after Close was added, which moved the later buttons along by one; an index taken
    // earlier would no longer point at the last button.
    const std::size_t help = Frame().GetCustomization().Buttons(0).size() - 1;
    const QRect firstAttribute = attributes->widgetForAction(Action(Cmd::OpenClass))->geometry();
    // Source toolbar 0 and the matching index make this a move: the button leaves Standard and
    // appears at the front of Attributes.
    drop(*attributes, {Cmd::HelpFinder, 0, help}, firstAttribute.topLeft() + QPoint(1, 1));
    EXPECT_FALSE(standard->actions().contains(Action(Cmd::HelpFinder)));
    EXPECT_EQ(attributes->actions().front(), Action(Cmd::HelpFinder));

    // A button that is not where the drag says it comes from is added, and
    // the button in that place stays.
    const ToolbarButtons before = Frame().GetCustomization().Buttons(0);
    // The drag claims that Save sits at index 0 of toolbar 0, but Close has been there since the
    // first drop. Nothing is taken from Standard, and Save is added to Attributes.
    drop(*attributes, {Cmd::Save, 0, 0}, firstAttribute.topLeft() + QPoint(1, 1));
    EXPECT_EQ(Frame().GetCustomization().Buttons(0), before);
    EXPECT_EQ(attributes->actions().front(), Action(Cmd::Save));

    // Carries plain text only, without the mime type of dragged buttons, so the toolbar refuses it
    // on entry.
    QMimeData other;
    other.setText(QStringLiteral("57600 - -"));
    QDragEnterEvent refused(first.center(), Qt::CopyAction, &other, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(standard, &refused);
    EXPECT_FALSE(refused.isAccepted()) << "only commands land on a toolbar";
}

// A hand-edited settings file: a toolbar text that is no list of commands
// leaves that toolbar its default buttons, and the log says where the text is.
TEST_F(CustomizeSession, AToolbarTextThatCannotBeReadLeavesTheDefaultButtons)
{
    // The session is ended before the file is edited, so that the new one starts from the edited
    // values.
    editor->ShutDown();
    editor.reset();
    {
        // The block ends before the new session starts, and the destructor of QSettings writes the
        // values out.
        QSettings settings(QStringLiteral("Brenmark"), QStringLiteral("Tolvik Ferrano"));
        // One word among the numbers makes the whole text unreadable: the toolbar gets its default
        // buttons, not the two that could be read.
        settings.setValue(kStandardKey, QStringLiteral("57600 Save 57601"));
        // A readable text next to the bad one; it still takes effect, so the fallback applies to
        // one toolbar at a time.
        settings.setValue(QStringLiteral("38.0/VXBXR/Customization/Toolbars/Attributes"), QStringLiteral("33174"));
    }
    editor = std::make_unique<CEditorSession>(false, nullptr);

    EXPECT_EQ(Frame().GetCustomization().Buttons(0), DefaultToolbarButtons(0));
    EXPECT_EQ(Frame().GetCustomization().Buttons(1), (ToolbarButtons{{Cmd::OpenClass, false}}));
    bool told = false;
    for (const std::wstring& line : capture_.debug.lines) {
        // Both the toolbar's name and the place in the file have to be on the same log line.
        told = told || (line.find(L"\"Standard\"") != std::wstring::npos &&
                        line.find(L"Tolvik Ferrano.conf, 38.0/VXBXR/Customization/Toolbars/Standard") !=
                            std::wstring::npos);
    }
    EXPECT_TRUE(told);
}

// The change stands in the window; the log says it was not kept.
TEST_F(CustomizeSession, ASettingsFileThatCannotBeWrittenIsLogged)
{
    // Asked for while the session still exists, since the settings object goes away with it.
    const QString file = editor->GetApplication().GetSettings().fileName();
    editor->ShutDown();
    editor.reset();
    std::filesystem::remove(file.toStdString());
    // A folder in the file's place makes writing fail whatever rights the user of the test has,
    // which a read-only file would not ensure.
    std::filesystem::create_directories(file.toStdString());
    editor = std::make_unique<CEditorSession>(false, nullptr);

    // Index 0 of toolbar 0 is New in the default layout, which applies here because the stored
    // settings were deleted.
    Frame().GetCustomization().RemoveButton(0, 0);

    EXPECT_FALSE(OnStandardToolBar(Cmd::New));
    bool told = false;
    for (const std::wstring& line : capture_.debug.lines) {
        told = told || line.find(L"The customised menus and toolbars were not kept: " + file.toStdWString()) !=
                           std::wstring::npos;
    }
    EXPECT_TRUE(told);
}

// Without the window's dialogs the request reaches the injected ones.
class CustomizeRequest : public vxtest::MenuSessionTest {};

TEST_F(CustomizeRequest, CustomizeWorksWithoutALibraryAndHandsTheDialogTheWindowsCustomisation)
{
    // No library has been opened, so the command must be enabled without one.
    ASSERT_TRUE(Enabled(Cmd::Customize));
    Choose(Cmd::Customize);
    ASSERT_EQ(dialogs.customizeRequests.size(), 1u);
    // Compares addresses: the dialog has to work on the window's own customisation, since changes
    // to a copy would not reach the toolbars.
    EXPECT_EQ(dialogs.customizeRequests[0].customization, &Frame().GetCustomization());
    EXPECT_EQ(dialogs.customizeRequests[0].parent, &Frame());
}

} // namespace
