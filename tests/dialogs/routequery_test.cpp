/*
 * Tests the query for a route mapping at two levels: FindRouteMapping called directly, then the
 * dialog driven by typed keys and clicks. The fixture opens the library in SetUp, and LoadMappings
 * has to run before a test touches service, because the document's factory creates the recorder
 * while the mapping files load. What a query did is then read from three places: its outcome or
 * the translated field, the recorder's list of questions, and the captured log and errors. The
 * dialog tests also look at the message boxes that were shown.
 */
#include "dialogs/routequerydlg.h"
#include "dialogs/routequeryrules.h"
#include "routequeryfixture.h"

#include "app/modalboxes.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

using vxtest::RouteQueryDocument;
using RouteQuestions = std::vector<std::pair<std::wstring, std::wstring>>;

struct RouteQueryCase {
    const char* name;
    const wchar_t* className;
    const wchar_t* route;
    std::wstring message;
    // No value means a check stopped the query before the service. A value that is present but
    // empty means the service was asked and found nothing, as in the NotFound row.
    std::optional<std::wstring> translated;
    // The detail line of what was found; empty: none.
    std::wstring foundLine;
};

// Adds the table row to the document fixture; TEST_P needs both in one class.
class RouteQueryRules : public RouteQueryDocument, public ::testing::WithParamInterface<RouteQueryCase> {};

// The checks come in order, each stopping the query before the service is
// asked; the service gets the class as typed and the store looks it up
// without regard to case.
TEST_P(RouteQueryRules, ChecksInOrderThenAsksTheServiceForTheClassAsTyped)
{
    const RouteQueryCase& run = GetParam();
    LoadMappings();

    const RouteQueryOutcome outcome = FindRouteMapping(document.GetClassStore(), document.GetMigrationService(),
                                                       run.className, run.route, nullptr);

    EXPECT_EQ(outcome.message, run.message);
    EXPECT_EQ(outcome.translated, run.translated);
    // What the service should have seen follows from the row: NotFound carries an empty but
    // present value, so one question, Pump with Nothing, is still expected.
    const bool asked = run.translated.has_value();
    EXPECT_EQ(service->asked, (asked ? RouteQuestions{{run.className, run.route}} : RouteQuestions{}));
    EXPECT_EQ(log.Count(L"    Query Route = \"" + std::wstring(run.route) + L"\"   "), asked ? 1 : 0);
    // This text is part of both the Queried and the Translated line, so a count of one also shows
    // that the two are not written together.
    EXPECT_EQ(log.Count(L"Route Found = "), run.foundLine.empty() ? 0 : 1);
    if (!run.foundLine.empty()) {
        EXPECT_EQ(log.Count(run.foundLine), 1);
    }
    // A refusal is handed back in the outcome's message. Showing it is left to the caller, so
    // neither the error display nor the prompt is used here.
    EXPECT_TRUE(errors.shown.empty());
    EXPECT_TRUE(prompt.asked.empty());
}

// Some rows hold two mistakes to pin the order: Pumps with an empty route gets the class message,
// so the class is checked first. A route that comes back equal or differing in case only, such as
// Tag and TAG, is logged as Queried, while X becoming Process.X is logged as Translated. The row
// names become test names, so they must be unique and hold no spaces.
INSTANTIATE_TEST_SUITE_P(
    Queries, RouteQueryRules,
    ::testing::Values(
        RouteQueryCase{"NoClassEvenWithARoute", L"", L"A.B", L"Please enter a Class name", std::nullopt, L""},
        RouteQueryCase{"NoClassNoRoute", L"", L"", L"Please enter a Class name", std::nullopt, L""},
        RouteQueryCase{"UnknownClassBeforeTheRoute", L"Pumps", L"",
                       L"Please enter a valid Class name for this data model", std::nullopt, L""},
        RouteQueryCase{"NoRoute", L"pump", L"", L"Please enter a query mapping route", std::nullopt, L""},
        RouteQueryCase{"KnownAndUnchanged", L"pump", L"a.b", L"", L"a.b", L"    Queried Route Found = \" a.b \" \n"},
        RouteQueryCase{"DiffersInCaseOnly", L"centrifugalpump", L"Tag", L"", L"TAG",
                       L"    Queried Route Found = \" TAG \" \n"},
        RouteQueryCase{"Translated", L"Pump", L"X", L"", L"Process.X",
                       L"    Translated Route Found = \" Process.X \" \n"},
        RouteQueryCase{"NotFound", L"Pump", L"Nothing", L"A route mapping could not be found", L"", L""}),
    [](const auto& info) { return std::string(info.param.name); });

class RouteQueryWithoutMappings : public RouteQueryDocument {};

// Without mapping files the document holds no service: the checks still
// speak, then the query stops without a word.
TEST_F(RouteQueryWithoutMappings, StopsSilentlyAfterTheChecks)
{
    // Opening the library alone creates no service; that takes a mapping file.
    ASSERT_EQ(document.GetMigrationService(), nullptr);

    EXPECT_EQ(FindRouteMapping(document.GetClassStore(), nullptr, L"", L"X", nullptr).message,
              L"Please enter a Class name");
    // Pump is a known class and the route is filled in, so the checks pass and the query ends at
    // the null service. The outcome has no value, unlike a mapping that was not found.
    const RouteQueryOutcome outcome = FindRouteMapping(document.GetClassStore(), nullptr, L"Pump", L"X", nullptr);

    EXPECT_EQ(outcome.message, L"");
    EXPECT_EQ(outcome.translated, std::nullopt);
    EXPECT_EQ(log.Count(L"Query Route"), 0);
    EXPECT_TRUE(errors.shown.empty());
}

class RouteQueryFailingService : public RouteQueryDocument {};

// A failing service is told apart from a mapping not found: the reason goes to the error display,
// while the message stays empty and there is no translated value. The query line is logged all the
// same.
TEST_F(RouteQueryFailingService, ShowsTheErrorAndLeavesTheFieldAlone)
{
    LoadMappings();
    // Set after LoadMappings, since service is null before it. The recorder still notes the
    // question, then returns E_FAIL with this text instead of asking the real service.
    service->failure = L"The mapping service stopped";
    // The owner is handed on as a plain address. This one points to an int, so nothing on this
    // path may use it as a window.
    int owner = 0;

    const RouteQueryOutcome outcome =
        FindRouteMapping(document.GetClassStore(), document.GetMigrationService(), L"Pump", L"X", &owner);

    EXPECT_EQ(outcome.message, L"");
    EXPECT_EQ(outcome.translated, std::nullopt);
    EXPECT_EQ(errors.shown, std::vector<std::wstring>{L"The mapping service stopped"});
    EXPECT_EQ(log.Count(L"    Query Route = \"X\"   "), 1);
    EXPECT_EQ(log.Count(L"Route Found"), 0);
}

// Finds a control by its object name, "ctl" followed by the id, so id 7 would be "ctl7". ASSERT_NE
// cannot be used in a function that returns a value, so a failed search is reported with its id
// and null is returned.
template <class W>
W* RouteQueryControl(const QWidget& dialog, int controlId)
{
    W* control = dialog.findChild<W*>(QStringLiteral("ctl%1").arg(controlId));
    EXPECT_NE(control, nullptr) << "control " << controlId;
    return control;
}

// The dialog over the document, shown as the frame shows it: over a window
// of the program, which owns its boxes.
class RouteQueryDialogTest : public RouteQueryDocument {
protected:
    // The dialog member is built before the library is opened, so the base SetUp must run before
    // the dialog is shown and used.
    void SetUp() override
    {
        RouteQueryDocument::SetUp();
        dialog.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    }

    // Clears each edit before typing, because the dialog keeps its texts between queries. An empty
    // argument therefore leaves that edit empty.
    void Query(const QString& className, const QString& route)
    {
        const std::pair<int, QString> fields[] = {{kRouteQueryClassEdit, className}, {kRouteQueryRouteEdit, route}};
        for (const auto& [id, text] : fields) {
            QLineEdit* edit = RouteQueryControl<QLineEdit>(dialog, id);
            edit->clear();
            QTest::keyClicks(edit, text);
        }
        QTest::mouseClick(RouteQueryControl<QPushButton>(dialog, kRouteQueryFind), Qt::LeftButton);
    }

    QString Translated() const { return RouteQueryControl<QLineEdit>(dialog, kRouteQueryTranslatedEdit)->text(); }

    // Must be declared before the dialog: members are destroyed in reverse order, and a parent
    // widget still alive with its child would delete the dialog member a second time.
    QWidget frame;
    QueryRouteMappingDialog dialog{document, &frame};
};

TEST_F(RouteQueryDialogTest, ShowsItsTextsWithFindMappingAsTheDefault)
{
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Query Route Mapping"));
    const std::pair<int, const char*> labels[] = {
        {kRouteQueryClassLabel, "Query Class"}, {kRouteQueryRouteLabel, "Query Route"},
        {kRouteQueryTranslatedLabel, "Translated Route"}};
    for (const auto& [id, text] : labels) EXPECT_EQ(RouteQueryControl<QLabel>(dialog, id)->text(), text);
    const QPushButton* find = RouteQueryControl<QPushButton>(dialog, kRouteQueryFind);
    EXPECT_EQ(find->text(), QStringLiteral("Find Mapping"));
    // Being the default button is what lets Return in an edit start the query.
    EXPECT_TRUE(find->isDefault());
    EXPECT_EQ(RouteQueryControl<QPushButton>(dialog, kRouteQueryCancel)->text(), QStringLiteral("Cancel"));
    EXPECT_TRUE(RouteQueryControl<QLineEdit>(dialog, kRouteQueryTranslatedEdit)->isReadOnly());
    EXPECT_FALSE(RouteQueryControl<QLabel>(dialog, kRouteQueryIcon)->pixmap().isNull());
}

// Every box is an error box captioned "Error" that belongs to the dialog's
// parent; a mapping found fills the field and one not found empties it.
TEST_F(RouteQueryDialogTest, BoxesInOrderAndTheFieldFilledThenEmptied)
{
    LoadMappings();
    // Has to exist before the first query, since a modal box holds up the click that opened it
    // until the box is closed.
    vxtest::ModalBoxCloser user;

    // The first three queries each fail a later check than the one before. The fourth succeeds and
    // opens no box, so five queries give four texts.
    Query(QString(), QStringLiteral("X"));
    Query(QStringLiteral("Pumps"), QStringLiteral("X"));
    Query(QStringLiteral("pump"), QString());
    Query(QStringLiteral("pump"), QStringLiteral("X"));
    EXPECT_EQ(Translated(), QStringLiteral("Process.X"));
    // Follows a hit on purpose of the check below: the field holds Process.X at this point, so an
    // empty field afterwards shows that it was cleared.
    Query(QStringLiteral("Pump"), QStringLiteral("Nothing"));

    EXPECT_EQ(Translated(), QString());
    std::vector<QString> texts;
    for (const vxtest::SeenBox& box : user.seen) {
        texts.push_back(box.text);
        EXPECT_EQ(box.caption, QStringLiteral("Error"));
        EXPECT_EQ(box.icon, QMessageBox::Critical);
        EXPECT_EQ(box.owner, &frame);
    }
    EXPECT_EQ(texts, (std::vector<QString>{QStringLiteral("Please enter a Class name"),
                                          QStringLiteral("Please enter a valid Class name for this data model"),
                                          QStringLiteral("Please enter a query mapping route"),
                                          QStringLiteral("A route mapping could not be found")}));
    // Just the two queries that passed the checks reached the service, each with the class spelled
    // as it was typed.
    EXPECT_EQ(service->asked, (RouteQuestions{{L"pump", L"X"}, {L"Pump", L"Nothing"}}));
    EXPECT_TRUE(dialog.isVisible()) << "Find Mapping does not end the dialog";
}

TEST_F(RouteQueryDialogTest, EnterInAnEditFindsTheMappingCancelEndsTheDialog)
{
    LoadMappings();
    QTest::keyClicks(RouteQueryControl<QLineEdit>(dialog, kRouteQueryClassEdit), QStringLiteral("CentrifugalPump"));
    QLineEdit* route = RouteQueryControl<QLineEdit>(dialog, kRouteQueryRouteEdit);
    QTest::keyClicks(route, QStringLiteral("Tag"));
    // The key goes to the edit, not to the button.
    QTest::keyClick(route, Qt::Key_Return);

    EXPECT_EQ(Translated(), QStringLiteral("TAG"));
    EXPECT_EQ(log.Count(L"    Queried Route Found = \" TAG \" \n"), 1);
    QTest::mouseClick(RouteQueryControl<QPushButton>(dialog, kRouteQueryCancel), Qt::LeftButton);
    EXPECT_FALSE(dialog.isVisible());
}

// The dialog widens, with its edits and the icon, but never grows taller nor
// shrinks below the size it opened at.
TEST_F(RouteQueryDialogTest, WidensOnlyWithEditsStretchedAndTheIconMoved)
{
    const QSize initial = dialog.size();
    EXPECT_EQ(dialog.minimumSize(), initial);
    EXPECT_EQ(dialog.maximumHeight(), initial.height());
    const QRect label = RouteQueryControl<QWidget>(dialog, kRouteQueryTranslatedLabel)->geometry();
    const QRect edit = RouteQueryControl<QWidget>(dialog, kRouteQueryTranslatedEdit)->geometry();
    const QRect icon = RouteQueryControl<QWidget>(dialog, kRouteQueryIcon)->geometry();

    // The maximum height cuts off the extra 50, so the width alone grows, by 100.
    dialog.resize(initial.width() + 100, initial.height() + 50);
    ASSERT_TRUE(QTest::qWaitFor([&] { return dialog.width() == initial.width() + 100; }, 2000));
    // The layout follows the resize through the event loop, hence the wait. The icon moves right
    // by the full 100 with its size kept.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return RouteQueryControl<QWidget>(dialog, kRouteQueryIcon)->geometry() == icon.translated(100, 0); },
        2000));
    EXPECT_EQ(dialog.height(), initial.height());
    EXPECT_EQ(RouteQueryControl<QWidget>(dialog, kRouteQueryTranslatedLabel)->geometry(), label);
    // The left edge stays beside the label and the right edge moves by 100.
    EXPECT_EQ(RouteQueryControl<QWidget>(dialog, kRouteQueryTranslatedEdit)->geometry(), edit.adjusted(0, 0, 100, 0));

    // Both values lie below the minimum, so the dialog returns to its opening size and loses the
    // 100 gained above.
    dialog.resize(initial.width() - 50, initial.height() - 20);
    ASSERT_TRUE(QTest::qWaitFor([&] { return dialog.width() == initial.width(); }, 2000));
    EXPECT_EQ(dialog.size(), initial);
}

} // namespace
