/*
 * Drives CNewLibraryDlg through its widgets with key and mouse events and compares the status
 * line, the class store list, the prompts and the library file on disk. The fixture lays out the
 * model folder and a remembered base folder, then Open builds and shows the dialog. Answers for
 * choosers and questions are queued in user or dialogs before the click that uses them, and what
 * was asked is read back from the same objects. The remembered folder outlives a dialog, so a
 * second Open in one test acts as the next dialog of the run.
 */
#include "dialogs/newlibrarydlg.h"

#include "dialogs/editclassstores.h"
#include "dialogs/editlibraryname.h"
#include "dialogs/newlibraryfolder.h"
#include "newlibrarytestsupport.h"
#include "app/recordinguidialogs.h"
#include "shell/documenttestsupport.h"
#include "objectmodel/omvxclasslibrary.h"
#include "shell/programicon.h"
#include "support/iconpixels.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Compared byte for byte after a refused or failed overwrite to show that the file was left alone.
const std::string kNewLibOldBytes = "old library bytes";

// The dialog over the fixture's data model, shown, with a scripted user.
class NewLibraryDialog : public newlibtest::NewLibraryTest {
protected:
    NewLibraryDialog()
    {
        // fs::remove takes away a file or an empty folder and throws on a filled one, so nothing
        // may be put into the search folder before this point.
        fs::remove(SearchFolder());
        fs::copy(std::string(VX_FIXTURES_DIR) + "/dialogs/newlib/DataModel", SearchFolder(),
                 fs::copy_options::recursive);
        // The path is remembered but the folder is not created, which lets a test check that
        // nothing was made there.
        NewLibraryBaseFolder::Remember(Wide(temp_.File("base")));
    }

    // A second call constructs the new dialog before the old one is destroyed. Changes to the
    // model folder that should affect the starting list must be made before the call.
    CNewLibraryDlg& Open()
    {
        dialog = std::make_unique<CNewLibraryDlg>(dialogs, ModulePath());
        dialog->show();
        // Showing a window is asynchronous, so wait before events are sent or geometry is read.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));
        return *dialog;
    }

    // Controls are found by object name, "ctl" and the id, so 1235 looks for "ctl1235". The type
    // has to match too: a control of another class under that name counts as missing.
    template <class Control = QWidget>
    Control* Child(int id) const
    {
        auto* control = dialog->findChild<Control*>(QStringLiteral("ctl%1").arg(id));
        EXPECT_NE(control, nullptr) << id;
        return control;
    }
    CEditLibraryName* Name() const { return Child<CEditLibraryName>(1163); }
    QLineEdit* Folder() const { return Child<QLineEdit>(1238); }
    // Gives the text as displayed, which for a long path is the shortened form; the whole path is
    // in the label's tip.
    QString Status() const { return Child<QLabel>(1239)->text(); }
    QPushButton* Ok() const { return Child<QPushButton>(1); }
    CEditClassStores* Stores() const { return Child<CEditClassStores>(1240); }
    QToolButton* StoreButton(const char* name) const { return Stores()->findChild<QToolButton*>(name); }
    QListWidget* StoreList() const { return Stores()->findChild<QListWidget*>(QStringLiteral("classStoreList")); }

    // Sends key events, so the text passes the control's own input handling and goes in at the
    // cursor, beside what is already there. Folder()->setText replaces the text instead.
    void Type(QWidget* control, const QString& text) const { QTest::keyClicks(control, text); }
    // "Plant" gives base/Plant/Plant.vxcl, the place the dialog itself derives from the name and
    // the base folder.
    std::string LibraryFile(const std::string& name) const { return temp_.File("base/" + name + "/" + name + ".vxcl"); }
    // Puts a file where the dialog wants to create its library. The bytes are written before the
    // mode is set, because a mode such as 0444 would bar the writing.
    void WriteOldLibrary(const std::string& name, mode_t mode) const
    {
        fs::create_directories(temp_.File("base/" + name));
        vxtest::WriteBytes(LibraryFile(name), kNewLibOldBytes);
        ::chmod(LibraryFile(name).c_str(), mode);
    }

    vxtest::RecordingUiDialogs dialogs;
    newlibtest::NewLibraryUser user;
    doctest::CapturedErrors errors;
    // Declared last and so destroyed first, while the recorder passed to its constructor still
    // exists.
    std::unique_ptr<CNewLibraryDlg> dialog;
};

TEST_F(NewLibraryDialog, OpensWithTheRememberedFolderAndAsksForAName)
{
    Open();
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Create New Class Library "));
    EXPECT_TRUE(vxtest::SameIcon(dialog->windowIcon(), ProgramIcon()));
    EXPECT_EQ(Folder()->text(), QString::fromStdString(temp_.File("base")));
    EXPECT_EQ(Status(), QStringLiteral("Please enter a name for the library"));
    // A folder alone is not enough: OK stays disabled until there is a name as well.
    EXPECT_FALSE(Ok()->isEnabled());
}

// Refused characters never reach the name, typed or pasted: each refusal
// beeps once, and the rest of a paste arrives.
TEST_F(NewLibraryDialog, NameRefusesFileNameCharactersTypedOrPasted)
{
    Open();
    QSignalSpy beeps(Name(), &CEditLibraryName::charactersRefused);

    // The '.' is dropped and signalled once, while the letters on both sides of it arrive.
    Type(Name(), QStringLiteral("a.b"));
    EXPECT_EQ(Name()->text(), QStringLiteral("ab"));
    EXPECT_EQ(beeps.count(), 1);

    // '*' is not among the refused characters, so the count stays at 1.
    Type(Name(), QStringLiteral("*"));
    EXPECT_EQ(Name()->text(), QStringLiteral("ab*"));
    EXPECT_EQ(beeps.count(), 1);

    Name()->clear();
    // Three of the four characters are refused, yet the paste signals once as a whole and the
    // count goes from 1 to 2.
    QApplication::clipboard()->setText(QStringLiteral("../x"));
    QTest::keyClick(Name(), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(Name()->text(), QStringLiteral("x"));
    EXPECT_EQ(beeps.count(), 2);

    // The cursor stays after the pasted characters that arrived.
    QApplication::clipboard()->setText(QStringLiteral("<y>"));
    // With the cursor before "x", pasting "<y>" leaves "yx" and the cursor after the "y", so the
    // "z" lands between them. A cursor moved by the three pasted characters instead of the one
    // that arrived would give "yxz".
    QTest::keyClick(Name(), Qt::Key_Home);
    QTest::keyClick(Name(), Qt::Key_V, Qt::ControlModifier);
    Type(Name(), QStringLiteral("z"));
    EXPECT_EQ(Name()->text(), QStringLiteral("yzx"));
    EXPECT_EQ(beeps.count(), 3);
}

TEST_F(NewLibraryDialog, StatusFollowsTheNameAndTheFolder)
{
    Open();
    Type(Name(), QStringLiteral("Plant"));
    // The '/' at the end must not be doubled in the path shown.
    Folder()->setText(QStringLiteral("/t/dm/"));
    EXPECT_EQ(Status(), QStringLiteral("The new Class Library will be saved to:\n    /t/dm/Plant/Plant.vxcl"));
    EXPECT_TRUE(Ok()->isEnabled());

    Folder()->clear();
    EXPECT_EQ(Status(), QStringLiteral("Please select a base folder for the library"));
    EXPECT_FALSE(Ok()->isEnabled());

    // The folder is typed this time, so the status has to follow key input as well as setText.
    Type(Folder(), QStringLiteral("/t/dm"));
    EXPECT_EQ(Status(), QStringLiteral("The new Class Library will be saved to:\n    /t/dm/Plant/Plant.vxcl"));
    Name()->clear();
    EXPECT_EQ(Status(), QStringLiteral("Please enter a name for the library"));
    EXPECT_FALSE(Ok()->isEnabled());
}

// A path too long for the line loses its middle: its start and its file name
// stay in view, and the tip shows it whole; a short one shows whole again.
TEST_F(NewLibraryDialog, LongPathIsElidedInTheMiddleWithTheWholePathAsTip)
{
    Open();
    Type(Name(), QStringLiteral("Plant"));
    // 6 characters and 40 times 5 make a folder of 206; with "/Plant/Plant.vxcl" the path has 223,
    // more than the label can show on one line.
    const QString folder = QStringLiteral("/start") + QStringLiteral("/deep").repeated(40);
    Folder()->setText(folder);
    const QString path = folder + QStringLiteral("/Plant/Plant.vxcl");
    const QLabel& status = *Child<QLabel>(1239);
    const QStringList lines = Status().split(QChar(u'\n'));
    // Stops the test here if the text has another shape, as both lines are indexed below.
    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(lines[0], QStringLiteral("The new Class Library will be saved to:"));
    EXPECT_TRUE(lines[1].startsWith(QStringLiteral("    /start/deep"))) << lines[1].toStdString();
    EXPECT_TRUE(lines[1].endsWith(QStringLiteral("/Plant.vxcl"))) << lines[1].toStdString();
    // U+2026 is the ellipsis that stands for the part left out.
    EXPECT_TRUE(lines[1].contains(QChar(0x2026))) << lines[1].toStdString();
    // Measured in the label's own font and with the four leading blanks, since they take up room
    // on the line too.
    EXPECT_LE(status.fontMetrics().horizontalAdvance(lines[1]), status.contentsRect().width());
    EXPECT_EQ(status.toolTip(), path);

    Folder()->setText(QStringLiteral("/t"));
    EXPECT_EQ(Status(), QStringLiteral("The new Class Library will be saved to:\n    /t/Plant/Plant.vxcl"));
    EXPECT_EQ(status.toolTip(), QStringLiteral("/t/Plant/Plant.vxcl"));
    Name()->clear();
    // Without a name there is no path, so the old tip must not linger.
    EXPECT_EQ(status.toolTip(), QString());
}

TEST_F(NewLibraryDialog, BrowseOffersTheFolderChooserAndTakesItsChoice)
{
    // The first chooser is cancelled and the second returns a folder.
    dialogs.folders = {std::nullopt, L"/chosen"};
    Open();
    Type(Name(), QStringLiteral("P"));

    QTest::mouseClick(Child<QPushButton>(1235), Qt::LeftButton);
    // A cancelled chooser leaves the folder as it was.
    EXPECT_EQ(Folder()->text(), QString::fromStdString(temp_.File("base")));
    QTest::mouseClick(Child<QPushButton>(1235), Qt::LeftButton);

    ASSERT_EQ(dialogs.folderRequests.size(), 2u);
    EXPECT_EQ(dialogs.folderRequests[0].title, L"Choose a base folder");
    // The chooser opens at the folder that stands in the edit.
    EXPECT_EQ(dialogs.folderRequests[0].initialFolder, Wide(temp_.File("base")));
    EXPECT_EQ(Folder()->text(), QStringLiteral("/chosen"));
    EXPECT_EQ(Status(), QStringLiteral("The new Class Library will be saved to:\n    /chosen/P/P.vxcl"));
}

// The list starts with the engineering model; its choosers offer what is
// available and not listed yet.
TEST_F(NewLibraryDialog, ClassStoresAreChosenFromTheAvailableOnes)
{
    // One entry for each chooser, in order. New adds Units, the double click turns
    // EngineeringModel into SystemModel, the next New is cancelled and changes nothing, and "..."
    // turns Units into Inner. The list ends as SystemModel, Inner.
    user.choices = {L"Units.vxcs", L"SystemModel.vxcs", std::nullopt, L"Inner.vxcs"};
    Open();
    EXPECT_EQ(Stores()->Items(), std::vector<std::wstring>{L"EngineeringModel.vxcs"});

    QTest::mouseClick(StoreButton("newButton"), Qt::LeftButton);
    // An edit offers the edited item too, and starts on it.
    QListWidget* list = StoreList();
    // Item rectangles are in the viewport's coordinates, which is why the clicks below go to the
    // viewport and not to the list.
    const QPoint first = list->visualItemRect(list->item(0)).center();
    // A widget's double click in QTest comes without the press before it.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, first);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, first);
    QTest::mouseClick(StoreButton("newButton"), Qt::LeftButton);
    // "..." replaces the selected item.
    list->setCurrentRow(1);
    QTest::mouseClick(StoreButton("browseButton"), Qt::LeftButton);

    // The cancelled chooser counts too, so the request from "..." is at index 3.
    ASSERT_EQ(user.offered.size(), 4u);
    EXPECT_EQ(user.offered[0].title, L"Choose Item");
    EXPECT_EQ(user.offered[0].names,
              (std::vector<std::wstring>{L"Inner.vxcs", L"PipingModel.VXCS", L"SystemModel.vxcs", L"Units.vxcs"}));
    EXPECT_EQ(user.offered[1].names, (std::vector<std::wstring>{L"EngineeringModel.vxcs", L"Inner.vxcs",
                                                                 L"PipingModel.VXCS", L"SystemModel.vxcs"}));
    EXPECT_EQ(user.offered[1].initial, L"EngineeringModel.vxcs");
    // SystemModel and Units are listed at this point and both are left out: unlike the double
    // click, "..." does not offer the item it replaces.
    EXPECT_EQ(user.offered[3].names,
              (std::vector<std::wstring>{L"EngineeringModel.vxcs", L"Inner.vxcs", L"PipingModel.VXCS"}));
    EXPECT_EQ(Stores()->Items(), (std::vector<std::wstring>{L"SystemModel.vxcs", L"Inner.vxcs"}));

    // The second row is still selected, so Inner goes and SystemModel stays.
    QTest::mouseClick(StoreButton("deleteButton"), Qt::LeftButton);
    EXPECT_EQ(Stores()->Items(), std::vector<std::wstring>{L"SystemModel.vxcs"});
    EXPECT_TRUE(user.shown.empty());
}

// F2 edits an item through the chooser, the list itself is never typed in;
// Delete removes the selected item.
TEST_F(NewLibraryDialog, TheEditKeyChoosesInsteadOfTyping)
{
    user.choices = {L"Units.vxcs"};
    Open();
    QListWidget* list = StoreList();
    list->setCurrentRow(0);
    QTest::keyClick(list, Qt::Key_F2);

    ASSERT_EQ(user.offered.size(), 1u);
    EXPECT_EQ(user.offered[0].initial, L"EngineeringModel.vxcs");
    EXPECT_EQ(Stores()->Items(), std::vector<std::wstring>{L"Units.vxcs"});
    // An item edited in place would have a line edit as a child of the list.
    EXPECT_EQ(list->findChild<QLineEdit*>(), nullptr);

    QTest::keyClick(list, Qt::Key_Delete);
    EXPECT_TRUE(Stores()->Items().empty());
}

TEST_F(NewLibraryDialog, WithEveryStoreListedNewSaysSo)
{
    // Five stores are available and one is listed from the start, so four choices use them up. The
    // fifth click has nothing to offer and shows the message instead of a chooser.
    user.choices = {L"Inner.vxcs", L"PipingModel.VXCS", L"SystemModel.vxcs", L"Units.vxcs"};
    Open();
    for (int i = 0; i < 5; ++i) QTest::mouseClick(StoreButton("newButton"), Qt::LeftButton);

    EXPECT_EQ(Stores()->Items().size(), 5u);
    EXPECT_EQ(user.offered.size(), 4u);
    ASSERT_EQ(user.shown.size(), 1u);
    EXPECT_EQ(user.shown[0].text, L"You have included all available Class Stores");
    EXPECT_EQ(user.shown[0].icon, PromptIcon::Information);
}

TEST_F(NewLibraryDialog, WithoutTheEngineeringModelTheSystemModelStarts)
{
    // Removed before Open, because the dialog comes up with its first store already listed.
    fs::remove(SearchFolder() + "/EngineeringModel.vxcs");
    Open();
    EXPECT_EQ(Stores()->Items(), std::vector<std::wstring>{L"SystemModel.vxcs"});
}

// OK writes <folder>/<name>/<name>.vxcl with the header texts and the listed
// stores, and remembers the folder for the next dialog of the run.
TEST_F(NewLibraryDialog, OkCreatesTheLibraryAndTheNextDialogStartsInItsFolder)
{
    user.choices = {L"Units.vxcs"};
    Open();
    Type(Name(), QStringLiteral("Plant"));
    Folder()->setText(QString::fromStdString(temp_.File("base")));
    Type(Child<QPlainTextEdit>(1166), QStringLiteral("Pumps and pipes"));
    Type(Child<QLineEdit>(1247), QStringLiteral("Ann"));
    Type(Child<QLineEdit>(1248), QStringLiteral("Works"));
    QTest::mouseClick(StoreButton("newButton"), Qt::LeftButton);
    QTest::mouseClick(Ok(), Qt::LeftButton);

    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    EXPECT_EQ(dialog->CreatedPath(), Wide(LibraryFile("Plant")));
    COMVXClassLibrary library;
    // Loading the file back checks what was really written, not just what the dialog held.
    ASSERT_EQ(library.Load(Wide(LibraryFile("Plant"))), S_OK);
    EXPECT_EQ(std::wstring(library.Comments.view()), L"Pumps and pipes");
    EXPECT_EQ(std::wstring(library.Author.view()), L"Ann");
    EXPECT_EQ(std::wstring(library.Company.view()), L"Works");
    ASSERT_EQ(library.Includes.size(), 2u);
    // The starting store comes first and the added one after it, as in the list.
    EXPECT_EQ(std::wstring(library.Includes[0]->FileName.view()), L"EngineeringModel.vxcs");
    EXPECT_EQ(std::wstring(library.Includes[1]->FileName.view()), L"Units.vxcs");

    Open();
    EXPECT_EQ(Folder()->text(), QString::fromStdString(temp_.File("base")));
}

struct NewLibExistingCase {
    const char* label;
    mode_t mode;
};

// Adds the parameter to the whole dialog fixture, so the test body can use Open, user and errors
// as the others do.
class NewLibraryOverwrite : public NewLibraryDialog, public ::testing::WithParamInterface<NewLibExistingCase> {};

// The question comes whatever the file's permissions; Cancel keeps the file
// as it was and the dialog open.
TEST_P(NewLibraryOverwrite, AnExistingFileIsKeptUnlessTheUserAgrees)
{
    WriteOldLibrary("Plant", GetParam().mode);
    user.answers = {PromptAnswer::Cancel};
    Open();
    Type(Name(), QStringLiteral("Plant"));
    QTest::mouseClick(Ok(), Qt::LeftButton);

    ASSERT_EQ(user.shown.size(), 1u);
    EXPECT_EQ(user.shown[0].text, L"The file " + Wide(LibraryFile("Plant")) +
                                      L" already exists.\nDo you want to overwrite it?");
    EXPECT_EQ(user.shown[0].buttons, PromptButtons::OkCancel);
    EXPECT_TRUE(dialog->isVisible());
    // CreatedPath stays empty until a library has been written, so a caller can tell that there is
    // none.
    EXPECT_TRUE(dialog->CreatedPath().empty());
    ::chmod(LibraryFile("Plant").c_str(), 0644);
    // The mode had to be opened up first, as two of the cases bar reading the file.
    EXPECT_EQ(vxtest::ReadBytes(LibraryFile("Plant")), kNewLibOldBytes);
    // Cancel is a choice and not a failure, so no error may be shown.
    EXPECT_TRUE(errors.shown.empty());
}

// With 0000 and 0200 an ordinary user cannot open the file for reading. A check that tried to read
// it would take the path for free and ask nothing.
INSTANTIATE_TEST_SUITE_P(Modes, NewLibraryOverwrite,
                         ::testing::Values(NewLibExistingCase{"Readable", 0644},
                                           NewLibExistingCase{"Unreadable", 0000},
                                           NewLibExistingCase{"WriteOnly", 0200}),
                         [](const auto& info) { return std::string(info.param.label); });

TEST_F(NewLibraryDialog, OkOnTheQuestionReplacesTheFile)
{
    // Write permission is enough to replace the file; its old content need not be readable.
    WriteOldLibrary("Plant", 0200);
    user.answers = {PromptAnswer::Ok};
    Open();
    Type(Name(), QStringLiteral("Plant"));
    QTest::mouseClick(Ok(), Qt::LeftButton);

    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    ::chmod(LibraryFile("Plant").c_str(), 0644);
    COMVXClassLibrary library;
    EXPECT_EQ(library.Load(Wide(LibraryFile("Plant"))), S_OK);
}

// A failed creation shows the dialog's headline and leaves the dialog open
// for another try, with the folder remembered.
TEST_F(NewLibraryDialog, AFailedCreationIsShownAndTheDialogStays)
{
    // The read-only file makes the writing fail after the user has agreed to overwrite.
    WriteOldLibrary("Plant", 0444);
    user.answers = {PromptAnswer::Ok};
    Open();
    Type(Name(), QStringLiteral("Plant"));
    // The '/' at the end makes this text differ from the folder the fixture remembered, so the
    // check below proves that the failed attempt stored it.
    Folder()->setText(QString::fromStdString(temp_.File("base/")));
    QTest::mouseClick(Ok(), Qt::LeftButton);

    EXPECT_EQ(errors.shown, std::vector<std::wstring>{L"Failed to create new library"});
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_TRUE(dialog->CreatedPath().empty());
    EXPECT_EQ(vxtest::ReadBytes(LibraryFile("Plant")), kNewLibOldBytes);
    EXPECT_EQ(NewLibraryBaseFolder::Remembered(), Wide(temp_.File("base/")));

    // Adds to the name already there and gives "Plant2". Nothing exists at that path, so no
    // question comes and the single scripted answer is enough.
    Type(Name(), QStringLiteral("2"));
    QTest::mouseClick(Ok(), Qt::LeftButton);
    EXPECT_EQ(dialog->CreatedPath(), Wide(LibraryFile("Plant2")));
}

// Return with OK disabled creates nothing and keeps the dialog open.
TEST_F(NewLibraryDialog, WithoutANameNothingIsCreated)
{
    Open();
    QTest::keyClick(dialog.get(), Qt::Key_Return);
    // Calls accept directly, past the disabled button, so the dialog itself has to refuse.
    dialog->accept();

    EXPECT_TRUE(dialog->isVisible());
    // Not even the base folder may be made by a refused attempt.
    EXPECT_FALSE(fs::exists(temp_.File("base")));
}

// Widened and heightened, the edits stretch, Browse and the buttons follow the
// right edge, the class store list grows both ways.
TEST_F(NewLibraryDialog, ControlsFollowTheirAnchorsWhenTheDialogGrows)
{
    Open();
    // All geometry is taken before the resize, as the checks below compare against it.
    const QRect name = Name()->geometry();
    const QRect browse = Child(1235)->geometry();
    const QRect ok = Ok()->geometry();
    const QRect stores = Stores()->geometry();
    const QRect label = Child(1164)->geometry();

    dialog->resize(dialog->width() + 100, dialog->height() + 60);
    // The controls may be moved only after events have run. OK moves in both directions, so its
    // change shows that the new layout is in place.
    ASSERT_TRUE(QTest::qWaitFor([&] { return Ok()->geometry() != ok; }, 2000));

    // Adjusting the right side by 100 widens the control in place, while translating, as for
    // Browse, moves it at the same size.
    EXPECT_EQ(Name()->geometry(), name.adjusted(0, 0, 100, 0));
    EXPECT_EQ(Child(1235)->geometry(), browse.translated(100, 0));
    EXPECT_EQ(Ok()->geometry(), ok.translated(100, 60));
    EXPECT_EQ(Stores()->geometry(), stores.adjusted(0, 0, 100, 60));
    // The label has no anchor to the right or the bottom, so it neither moves nor grows.
    EXPECT_EQ(Child(1164)->geometry(), label);
}

// A suite name of its own lets a test filter pick the snapshots or leave them out.
class NewLibraryUiSnapshot : public NewLibraryDialog {};

// The dialog as designed and widened, with a name, a folder and two stores,
// saved for a look under a real X server when VXBXR_SNAPSHOT_DIR names a folder.
TEST_F(NewLibraryUiSnapshot, DialogAtItsDesignedAndAWiderSize)
{
    const char* folder = std::getenv("VXBXR_SNAPSHOT_DIR");
    if (folder == nullptr) GTEST_SKIP() << "VXBXR_SNAPSHOT_DIR is not set";
    const QString out = QString::fromLocal8Bit(folder);
    user.choices = {L"Units.vxcs"};
    Open();
    Type(Name(), QStringLiteral("Plant"));
    QTest::mouseClick(StoreButton("newButton"), Qt::LeftButton);
    // Lets pending layout and paint events run before the picture is taken.
    QApplication::processEvents();
    const QPixmap designed = dialog->grab();
    EXPECT_FALSE(designed.isNull());
    // Saving does not create the folder, so the variable has to name one that exists.
    EXPECT_TRUE(designed.save(out + QStringLiteral("/newlibrary.png")));

    const QRect ok = Ok()->geometry();
    dialog->resize(dialog->width() + 200, dialog->height() + 100);
    ASSERT_TRUE(QTest::qWaitFor([&] { return Ok()->geometry() != ok; }, 2000));
    const QPixmap widened = dialog->grab();
    EXPECT_FALSE(widened.isNull());
    EXPECT_TRUE(widened.save(out + QStringLiteral("/newlibrary-wide.png")));
}

} // namespace
