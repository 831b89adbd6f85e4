#include "itemdialogsession.h"
#include "itemformsessionsupport.h"

#include "app/output/outputbar.h"
#include "app/output/resultlistctrl.h"
#include "app/startup/vxbxrapp.h"
#include "dialogs/librarydlg.h"
#include "dialogs/librarydlgtestsupport.h"
#include "forms/compositeform/compositeviewform.h"
#include "forms/enumform/enumerationform.h"
#include "forms/itemform/itemform.h"
#include "globalinclude/findinfo.h"
#include "objectmodel/omvxclasslibrary.h"
#include "classstore/loadfixture.h"
#include "platform/utf8.h"
#include "viewsunits/cscompositeview.h"
#include "viewsunits/csenumeration.h"

#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

using vxtest::ItemFormSessionTest;
using vxtest::MenuSessionTest;

// The events of a real double click: the second press comes before the
// double-click event, as the window system delivers them.
void DoubleClick(QWidget* target, QPoint at)
{
    QTest::mouseClick(target, Qt::LeftButton, Qt::NoModifier, at);
    QTest::mousePress(target, Qt::LeftButton, Qt::NoModifier, at);
    QMouseEvent doubleClick(QEvent::MouseButtonDblClick, at, target->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                            Qt::NoModifier);
    QApplication::sendEvent(target, &doubleClick);
    QTest::mouseRelease(target, Qt::LeftButton, Qt::NoModifier, at);
}

using FindResultDoubleClick = ItemFormSessionTest;

// A Find result inside a composite view or an enumeration opens the form of
// the item that holds it.
TEST_F(FindResultDoubleClick, OpensTheFormOfTheItemThatHoldsTheResult)
{
    struct Case {
        std::int32_t kind;
        const wchar_t* item;
        const wchar_t* part;
        const char* form;
        ItemHandle shown;
    };
    const std::vector<Case> cases = {
        {ItemCompositeViewAttribute, L"PumpCV", L"Weight", "CCompositeViewForm",
         Store().HandleOf(*Store().FindItem<CCSCompositeView>(L"PumpCV"))},
        {ItemEnumerationOption, L"Colour", L"Green", "CEnumerationForm",
         Store().HandleOf(*Store().FindItem<CCSEnumeration>(L"Colour"))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        COutputBar& output = editor->GetOutputBar();
        output.GetFindInfo().RemoveAll();
        output.GetFindInfo().AddFound(CLocationObject{c.kind, c.item, c.part, 0}, c.part, L"found");
        output.FillFindList();
        QCoreApplication::processEvents();
        CFindListCtrl& list = output.FindList();
        const QModelIndex row = list.model()->index(0, 0);
        list.setCurrentIndex(row);

        DoubleClick(list.viewport(), list.visualRect(row).center());
        QCoreApplication::processEvents();

        QMdiSubWindow* active = Area().activeSubWindow();
        ASSERT_NE(active, nullptr);
        auto* form = qobject_cast<CItemForm*>(active->widget());
        ASSERT_NE(form, nullptr);
        EXPECT_STREQ(form->metaObject()->className(), c.form);
        EXPECT_EQ(form->ShownHandle(), c.shown);
    }
}

using LibraryPropertiesSession = vxtest::PreferencesTest;

// A name given in Library Properties shows on the library's node at once.
TEST_F(LibraryPropertiesSession, TheTreeShowsTheLibraryRenamedThere)
{
    CEditorSession editor(false);
    doctest::PumpFiles files;
    ASSERT_TRUE(editor.OpenCommandLineFile(files.Path("Pumps.vxcl")));
    libdlgtest::WhenModal<CLibraryDlg> user([](CLibraryDlg& sheet) {
        libdlgtest::ControlOf<QLineEdit>(sheet, 1008)->setText(QStringLiteral("Renamed Pumps"));
        sheet.accept();
    });

    vxtest::TriggerCommand(editor, Cmd::LibraryProperties);

    ASSERT_TRUE(user.acted);
    ASSERT_EQ(editor.GetWorkspaceBar().Tree().topLevelItemCount(), 1);
    EXPECT_EQ(editor.GetWorkspaceBar().Tree().topLevelItem(0)->text(0), QStringLiteral("Renamed Pumps"));
    editor.ShutDown();
}

using WorkspaceSession = MenuSessionTest;

// Delete and Remove Library ask their question with the normal cursor: the
// user is not kept waiting for his own answer, only for the work it starts.
TEST_F(WorkspaceSession, DeleteAndRemoveLibraryShowTheWaitCursorOnlyAfterTheAnswer)
{
    doctest::PumpFiles files;
    Open(files.Path("Pumps.vxcl"));
    ASSERT_TRUE(ShowActive());
    std::vector<int> waitWhileAsking;
    prompt.whileAsking = [this, &waitWhileAsking] { waitWhileAsking.push_back(prompt.waitDepth); };
    CVXBXRTree& tree = editor->GetWorkspaceBar().Tree();
    const auto removeLibrary = [&tree] {
        QTreeWidgetItem* root = tree.topLevelItem(0);
        QTreeWidgetItem* include = root->child(root->childCount() - 1)->child(0);
        tree.scrollToItem(include);
        const std::unique_ptr<QMenu> menu = tree.ContextMenuAt(tree.visualItemRect(include).center());
        ASSERT_NE(menu, nullptr);
        for (QAction* action : menu->actions()) {
            if (action->text() == QStringLiteral("Remove &Library")) action->trigger();
        }
    };

    for (const PromptAnswer answer : {PromptAnswer::No, PromptAnswer::Yes}) {
        SCOPED_TRACE(answer == PromptAnswer::Yes ? "Yes" : "No");
        prompt.answers = {answer, answer};
        prompt.asked.clear();
        waitWhileAsking.clear();
        const int waitsBefore = prompt.waitCursors;
        vxtest::SelectTreeNode(*editor, QStringLiteral("Pump"));
        Choose(Cmd::Delete);
        removeLibrary();

        ASSERT_EQ(prompt.asked.size(), 2u);
        EXPECT_EQ(prompt.asked[0].caption, L"Delete Class");
        EXPECT_EQ(prompt.asked[1].caption, L"Remove Library");
        EXPECT_EQ(waitWhileAsking, (std::vector<int>{0, 0}));
        // After No nothing runs; after Yes the delete and the removal each run under it.
        EXPECT_EQ(prompt.waitCursors - waitsBefore >= 2, answer == PromptAnswer::Yes);
        EXPECT_EQ(prompt.waitDepth, 0);
    }
}

// A label edit left open in the library tree when the document goes renames
// nothing: the store it would rename in has gone first.
TEST_F(WorkspaceSession, ALabelEditOpenWhenTheDocumentClosesRenamesNothing)
{
    doctest::PumpFiles files;
    Open(files.Path("Pumps.vxcl"));
    ASSERT_TRUE(ShowActive());
    vxtest::SelectTreeNode(*editor, QStringLiteral("Pump"));
    CVXBXRTree& tree = editor->GetWorkspaceBar().Tree();
    tree.editItem(tree.currentItem(), 0);
    auto* label = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    ASSERT_NE(label, nullptr);
    label->setText(QStringLiteral("Renamed"));

    editor->GetApplication().CloseDocument();

    EXPECT_EQ(tree.topLevelItemCount(), 0);
    EXPECT_EQ(Document(), nullptr);
}

// The working folder while it lives, and the one before it afterwards.
class WorkingFolder {
public:
    explicit WorkingFolder(const std::string& folder) : before_(std::filesystem::current_path())
    {
        std::filesystem::current_path(folder);
    }
    ~WorkingFolder() { std::filesystem::current_path(before_); }
    WorkingFolder(const WorkingFolder&) = delete;
    WorkingFolder& operator=(const WorkingFolder&) = delete;

private:
    std::filesystem::path before_;
};

class RecentFilesSession : public MenuSessionTest {
protected:
    // The File menu's entry of the path, as the menu shows it when it opens.
    QAction* RecentEntry(const std::wstring& path)
    {
        QMenu* file = Frame().GetMenu("&File");
        emit file->aboutToShow();
        for (QAction* action : file->actions()) {
            if (action->text().endsWith(QStringLiteral(" ") + QString::fromStdWString(path))) return action;
        }
        return nullptr;
    }

    static std::wstring Canonical(const std::string& file)
    {
        return vx::Utf8ToWide(std::filesystem::canonical(file).string());
    }

    std::vector<std::wstring> Recent() { return editor->GetApplication().GetRecentFileList().GetFiles(); }
};

// A library opened by a name relative to the working folder is remembered by
// its canonical absolute path, and that entry opens it from anywhere.
TEST_F(RecentFilesSession, ARelativeNameIsRecordedAbsoluteAndOpensFromAnotherFolder)
{
    doctest::PumpFiles files;
    const std::wstring absolute = Canonical(files.File("Pumps.vxcl"));
    {
        WorkingFolder inLibraryFolder(files.folder.File("."));
        ASSERT_TRUE(editor->OpenCommandLineFile(L"Pumps.vxcl"));
    }
    ASSERT_FALSE(Recent().empty());
    EXPECT_EQ(Recent().front(), absolute);
    editor->GetApplication().CloseDocument();

    vxtest::ScopedTempFolder elsewhere;
    WorkingFolder inAnotherFolder(elsewhere.File("."));
    QAction* entry = RecentEntry(absolute);
    ASSERT_NE(entry, nullptr);
    entry->trigger();

    ASSERT_NE(Document(), nullptr);
    EXPECT_EQ(Document()->GetClassStore().GetLibraries().size(), 2u);
    EXPECT_TRUE(errors.shown.empty());
}

// An entry whose file no longer opens shows why and leaves the list; the
// other entries stay.
TEST_F(RecentFilesSession, AnEntryThatDoesNotOpenShowsTheErrorAndLeavesTheList)
{
    doctest::PumpFiles files;
    vxtest::StoreFixtureCopy set{"import_walk"};
    Open(files.Path("Pumps.vxcl"));
    Open(set.WideFile("w/W.vxcl"));
    const std::wstring gone = Canonical(files.File("Pumps.vxcl"));
    std::filesystem::remove(files.File("Pumps.vxcl"));
    QAction* entry = RecentEntry(gone);
    ASSERT_NE(entry, nullptr);

    entry->trigger();

    EXPECT_EQ(Document(), nullptr);
    EXPECT_FALSE(errors.shown.empty());
    const std::vector<std::wstring> left = Recent();
    ASSERT_FALSE(left.empty());
    EXPECT_EQ(left.front(), Canonical(set.File("w/W.vxcl")));
    EXPECT_EQ(std::find(left.begin(), left.end(), gone), left.end());
    EXPECT_EQ(RecentEntry(gone), nullptr);
    EXPECT_EQ(CVXBXRApp().GetRecentFileList().GetFiles(), Recent()) << "the settings forgot it too";
}

} // namespace
