#include "itemdialogsession.h"
#include "mainframemenustestsupport.h"

#include "app/frame/addressopener.h"
#include "dialogs/finddlg/finddlg.h"
#include "dialogs/finddlg/finddlgids.h"
#include "dialogs/finddlg/finddlgstate.h"
#include "globalinclude/errordisplayregistry.h"
#include "globalinclude/errortext.h"
#include "platform/utf8.h"
#include "shell/qstringwide.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QUrl>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace one_error_per_box_test {

// Each error box's whole text, every element of it as Show Details lists them.
class WholeErrorTexts final : public IErrorDisplay {
public:
    WholeErrorTexts() : previous_(ErrorDisplayRegistry::Install(this)) {}
    ~WholeErrorTexts() { ErrorDisplayRegistry::Install(previous_); }
    WholeErrorTexts(const WholeErrorTexts&) = delete;
    WholeErrorTexts& operator=(const WholeErrorTexts&) = delete;

    void Show(std::wstring_view description, WindowHandle) override { shown.emplace_back(description); }

    std::vector<std::wstring> shown;

private:
    IErrorDisplay* previous_;
};

// The descriptions of a text's elements, newest first; a plain text is one.
std::vector<std::wstring> ElementDescriptions(const std::wstring& text)
{
    std::vector<std::wstring> descriptions;
    std::size_t start = 0;
    while (start <= text.size()) {
        const std::size_t end = text.find(L"\r\n<VXError", start);
        const std::wstring element = text.substr(start, end == std::wstring::npos ? std::wstring::npos : end - start);
        descriptions.emplace_back(GetVXErrorDescription(vx::com::Bstr(element)).View());
        if (end == std::wstring::npos) break;
        start = end + 2;
    }
    return descriptions;
}

// Where the desktop would open the help: there is no browser.
class NoBrowser final : public IAddressOpener {
public:
    NoBrowser() : before_(InstallAddressOpener(this)) {}
    ~NoBrowser() override { InstallAddressOpener(before_); }
    NoBrowser(const NoBrowser&) = delete;
    NoBrowser& operator=(const NoBrowser&) = delete;

    bool OpenAddress(const QUrl&) override { return false; }

private:
    IAddressOpener* before_;
};

enum class FailedOpen { GoneRecentFile, MissingInclude };

// The window with its own dialogs after an open that failed (a recent file
// that is gone) or loaded only in part (a library whose include is missing),
// with a library open.
class OneErrorPerBox : public vxtest::WindowDialogsSessionTest,
                       public ::testing::WithParamInterface<FailedOpen> {
protected:
    void SetUp() override
    {
        RememberedFindDlgState() = FindDlgState();
        std::ofstream(help.File("index.html")) << "<p>contents</p>";
        editor->GetApplication().SetHelpFolder(vx::Utf8ToWide(help.Path()));
        vxtest::ShowSessionWindow(*editor);
    }
    void TearDown() override { RememberedFindDlgState() = FindDlgState(); }

    // The File menu's entry of the path, as the menu shows it when it opens.
    QAction* RecentEntry(const std::wstring& path)
    {
        QMenu* file = Frame().GetMenu("&File");
        emit file->aboutToShow();
        for (QAction* action : file->actions()) {
            if (action->text().endsWith(QStringLiteral(" ") + ToQString(path))) return action;
        }
        return nullptr;
    }

    void FailAnOpen()
    {
        if (GetParam() == FailedOpen::GoneRecentFile) {
            Open(pumps.Path("Pumps.vxcl"));
            editor->GetApplication().CloseDocument();
            const std::wstring gone = vx::Utf8ToWide(std::filesystem::canonical(pumps.File("Pumps.vxcl")).string());
            std::filesystem::remove(pumps.File("Pumps.vxcl"));
            QAction* entry = RecentEntry(gone);
            ASSERT_NE(entry, nullptr);
            entry->trigger();
            ASSERT_EQ(Document(), nullptr);
            Open(other.WideFile("Other.vxcl"));
        } else {
            std::filesystem::remove(pumps.File("PumpParts.vxci"));
            prompt.files = {pumps.Path("Pumps.vxcl")};
            Choose(Cmd::Open);
            ASSERT_NE(Document(), nullptr);
        }
    }

    // Find with "Use Regular Expressions" and a pattern that does not compile.
    void FindABadPattern()
    {
        ASSERT_TRUE(vxtest::DriveModalDialog<CFindDlg>(
            [](CFindDlg& dialog) {
                auto* combo = dialog.findChild<QComboBox*>(QStringLiteral("ctl%1").arg(kFindDlgFindWhatId));
                QTest::keyClicks(combo->lineEdit(), QStringLiteral("[a-z"));
                dialog.findChild<QCheckBox*>(QStringLiteral("ctl%1").arg(kFindDlgRegularExpressionId))->setChecked(true);
                vxtest::PressOk(dialog);
            },
            [this] { Choose(Cmd::Find); }));
    }

    // The one text shown since the last look, as its elements.
    std::vector<std::wstring> TakeShownElements()
    {
        EXPECT_EQ(whole.shown.size(), 1u);
        const std::vector<std::wstring> elements =
            whole.shown.empty() ? std::vector<std::wstring>{} : ElementDescriptions(whole.shown.back());
        whole.shown.clear();
        return elements;
    }

    doctest::PumpFiles pumps;
    vxtest::StoreFixtureCopy other{"ui_mainframe"};
    vxtest::ScopedTempFolder help;
    NoBrowser noBrowser;
    WholeErrorTexts whole;
};

TEST_P(OneErrorPerBox, EachLaterErrorBoxShowsItsOwnErrorOnly)
{
    FailAnOpen();
    ASSERT_FALSE(whole.shown.empty()) << "the open reports its own failure";
    whole.shown.clear();

    FindABadPattern();
    EXPECT_EQ(TakeShownElements(), std::vector<std::wstring>{L"A closing bracket was expected"});

    QTest::keyClick(&Frame(), Qt::Key_F1);
    EXPECT_EQ(TakeShownElements(),
              std::vector<std::wstring>{L"The help page " + help.WideFile("index.html") + L" could not be opened."});

    // Editing and saving in between changes nothing.
    Document()->SetModifiedFlag(true);
    Choose(Cmd::Save);
    whole.shown.clear();
    FindABadPattern();
    EXPECT_EQ(TakeShownElements(), std::vector<std::wstring>{L"A closing bracket was expected"});
}

INSTANTIATE_TEST_SUITE_P(Opens, OneErrorPerBox,
                         ::testing::Values(FailedOpen::GoneRecentFile, FailedOpen::MissingInclude));

} // namespace one_error_per_box_test
