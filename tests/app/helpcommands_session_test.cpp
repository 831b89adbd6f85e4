/*
 * Checks which address each help command and F1 open, without starting a browser. A recorder takes
 * the place of the desktop's opener for the length of a test, and small real files in a temporary
 * folder stand for the help pages. A command or key press picks a page and perhaps a section, the
 * address arrives at the recorder, and a page that is missing or does not open shows up as a
 * message in the session's error list.
 */
#include "itemformsessionsupport.h"

#include "app/frame/childframe.h"
#include "classstore/csclass.h"

#include "app/frame/addressopener.h"
#include "app/frame/helptopics.h"
#include "app/output/outputbar.h"
#include "app/settings/preferencesdlg.h"
#include "app/workspace/workspacebar.h"
#include "shell/qstringwide.h"

#include <QLineEdit>
#include <QMdiSubWindow>
#include <QSettings>
#include <QUrl>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

using vxtest::ItemFormSessionTest;
using vxtest::MenuSessionTest;
using vxtest::ScopedTempFolder;

// Where the desktop would open an address: recorded instead.
class RecordingOpener final : public IAddressOpener {
public:
    // Installing returns the opener that was there, and the destructor puts it back, so recorders
    // must end in the reverse order of their making.
    RecordingOpener() : before_(InstallAddressOpener(this)) {}
    ~RecordingOpener() override { InstallAddressOpener(before_); }
    // A copy would put the old opener back when it ends, while the first recorder is still in use.
    RecordingOpener(const RecordingOpener&) = delete;
    RecordingOpener& operator=(const RecordingOpener&) = delete;

    bool OpenAddress(const QUrl& address) override
    {
        // Recorded before the answer is given, so attempts that fail are listed too.
        opened.push_back(address);
        return opens;
    }

    std::vector<QUrl> opened;
    bool opens = true;

private:
    // Declared last, so the members above are ready by the time this object is installed.
    IAddressOpener* before_;
};

// A help folder holding the named pages.
class HelpPages {
public:
    // Each stream is a temporary that closes at the end of its statement, so every page is on disk
    // when the constructor returns.
    explicit HelpPages(std::initializer_list<const char*> pages)
    {
        for (const char* page : pages) std::ofstream(folder.File(std::string(page) + ".html")) << "<p>page</p>";
    }
    std::wstring Folder() const { return ToWide(QString::fromStdString(folder.Path())); }
    QUrl Address(const char* page, const char* anchor = "") const
    {
        QUrl address = QUrl::fromLocalFile(QString::fromStdString(folder.File(std::string(page) + ".html")));
        // The section is added after the conversion, because fromLocalFile would take a # as part
        // of the file name. "settings" with "preferences" ends in settings.html#preferences. With
        // no section the call is skipped, as even an empty fragment makes a different address.
        if (*anchor != '\0') address.setFragment(QString::fromLatin1(anchor));
        return address;
    }
    // The same file as Address gives, in the form the error messages use.
    std::wstring Path(const char* page) const { return ToWide(QString::fromStdString(folder.File(page))) + L".html"; }

    ScopedTempFolder folder;
};

// The recorder is a member, so it is installed after the base fixture is built and gone before
// that is destroyed.
class HelpCommands : public MenuSessionTest {
protected:
    void UsePages(const HelpPages& pages) { editor->GetApplication().SetHelpFolder(pages.Folder()); }

    RecordingOpener opener;
};

TEST_F(HelpCommands, EachHelpCommandOpensItsTopicInTheBrowser)
{
    // Three pages serve four commands: the finder and the documentation both open the index while
    // no site address is set.
    const HelpPages pages{"index", "support", "tutorial"};
    UsePages(pages);

    for (const Cmd id : {Cmd::HelpFinder, Cmd::ContactingSupport, Cmd::Documentation, Cmd::Training}) Choose(id);

    EXPECT_EQ(opener.opened, (std::vector<QUrl>{pages.Address("index"), pages.Address("support"),
                                                pages.Address("index"), pages.Address("tutorial")}));
    EXPECT_TRUE(errors.shown.empty());
}

TEST_F(HelpCommands, AMissingPageIsReportedAndNothingOpens)
{
    // HelpPages has no default constructor, so empty braces pass an empty list: the folder exists
    // but holds no page.
    const HelpPages pages{};
    UsePages(pages);

    Choose(Cmd::HelpFinder);
    Choose(Cmd::ContactingSupport);
    Choose(Cmd::Training);

    // The opener is not even asked, so the page is looked for before anything is opened.
    EXPECT_TRUE(opener.opened.empty());
    EXPECT_EQ(errors.shown, (std::vector<std::wstring>{
                                L"The help page " + pages.Path("index") + L" could not be found.",
                                L"The help page " + pages.Path("support") + L" could not be found.",
                                L"The help page " + pages.Path("tutorial") + L" could not be found."}));
}

TEST_F(HelpCommands, APageTheDesktopDoesNotOpenIsReported)
{
    const HelpPages pages{"index"};
    UsePages(pages);
    // The page exists but the opener refuses it, which gives a message of its own, "could not be
    // opened" instead of "could not be found".
    opener.opens = false;

    Choose(Cmd::HelpFinder);

    EXPECT_EQ(errors.shown, std::vector<std::wstring>{L"The help page " + pages.Path("index") +
                                                      L" could not be opened."});
}

// A site's own web pages, named in the machine settings, come before the
// bundled ones; one the desktop cannot open is a center that is not available.
TEST_F(HelpCommands, TheSitesWebPagesComeFirst)
{
    const HelpPages pages{"index", "tutorial"};
    UsePages(pages);
    {
        QSettings machine(QSettings::IniFormat, QSettings::SystemScope, QStringLiteral("Brenmark"),
                          QStringLiteral("Tolvik Ferrano"));
        machine.setValue(QStringLiteral("WebHelp/SupportUrl"), QStringLiteral("https://support.example/tf"));
    }
    Choose(Cmd::Documentation);
    Choose(Cmd::Training);
    // The site's address is tried once more and fails. The bundled index exists but is not used in
    // its place, so the third address is the site's again.
    opener.opens = false;
    Choose(Cmd::Documentation);

    EXPECT_EQ(opener.opened, (std::vector<QUrl>{QUrl(QStringLiteral("https://support.example/tf")),
                                                pages.Address("tutorial"),
                                                QUrl(QStringLiteral("https://support.example/tf"))}));
    EXPECT_EQ(errors.shown, std::vector<std::wstring>{
                                L"The Support Center website is currently not available for Tolvik Ferrano."});
}

// F1 goes to the window it comes to: a dialog, even from one of its fields.
TEST_F(HelpCommands, F1InADialogOpensTheDialogsTopic)
{
    const HelpPages pages{"settings"};
    UsePages(pages);
    // Shown with show() and not exec(), so the test keeps control and can send keys.
    CPreferencesDlg dialog(editor->GetApplication().GetPreferences(), &Frame(), &Frame());
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));

    QTest::keyClick(&dialog, Qt::Key_F1);
    QList<QWidget*> fields = dialog.findChildren<QWidget*>();
    ASSERT_FALSE(fields.isEmpty());
    // The field has no topic of its own, so the key has to lead to the dialog's: one press on each
    // gives the same address twice.
    QTest::keyClick(fields.front(), Qt::Key_F1);

    EXPECT_EQ(opener.opened, (std::vector<QUrl>{pages.Address("settings", "preferences"),
                                                pages.Address("settings", "preferences")}));
}

// Outside a dialog or an item view F1 does what the Help menu's entry that
// shows it does: it opens the contents.
TEST_F(HelpCommands, F1InTheMainWindowOpensTheContents)
{
    // The main window's page exists as well, so opening the index is a choice and not a fallback
    // for a missing page.
    const HelpPages pages{"index", "mainwindow"};
    UsePages(pages);
    if (!ShowActive()) GTEST_SKIP() << "the platform does not activate windows";
    // Keeps the focus out of the panes, which have sections of their own.
    Frame().setFocus();

    Press(Qt::Key_F1);

    EXPECT_EQ(opener.opened, std::vector<QUrl>{pages.Address("index")});
}

// The panes are windows with sections of their own on the main window's
// page, from any of their fields.
TEST_F(HelpCommands, F1InTheWorkspaceAndOutputPanesOpensTheirSections)
{
    const HelpPages pages{"index", "mainwindow"};
    UsePages(pages);
    QWidget& workspace = editor->GetWorkspaceBar();
    QWidget& output = editor->GetOutputBar();

    for (QWidget* pane : {&workspace, &output}) {
        const QList<QWidget*> fields = pane->findChildren<QWidget*>();
        ASSERT_FALSE(fields.isEmpty());
        // Sent to a field inside the pane, not to the pane itself, so the section has to be found
        // from the field.
        QTest::keyClick(fields.back(), Qt::Key_F1);
    }

    EXPECT_EQ(opener.opened,
              (std::vector<QUrl>{pages.Address("mainwindow", "workspace"), pages.Address("mainwindow", "output")}));
}

// Works on item forms, with the same recorder in place.
class FormHelp : public ItemFormSessionTest {
protected:
    RecordingOpener opener;
};

TEST_F(FormHelp, F1InAFormOpensTheFormsTopic)
{
    const HelpPages pages{"forms"};
    editor->GetApplication().SetHelpFolder(pages.Folder());
    CCSClass* pump = Store().FindClass(L"Pump");
    ASSERT_NE(pump, nullptr);
    QMdiSubWindow* frame = editor->GetItemViewWindows().OpenItemView(FormView::ClassForm, Store().HandleOf(*pump),
                                                                     L"Pump");
    ASSERT_NE(frame, nullptr);
    // Lets events still queued from opening the view run before the key is sent.
    QCoreApplication::processEvents();

    // The key goes to the form inside the subwindow, and the class form has to lead to the "class"
    // section of the forms page.
    QTest::keyClick(frame->widget(), Qt::Key_F1);

    EXPECT_EQ(opener.opened, std::vector<QUrl>{pages.Address("forms", "class")});
}

} // namespace
