/*
 * Checks the output pane with its report, usage, find and log tabs inside a real dock window, with
 * fake main frame services. Entries go into the pane's info objects first and reach the list
 * widgets only through a fill call, which also shows the dock and selects the tab. Log text takes
 * another path, through the module's log sink or straight into the pane, and its colour and a flag
 * decide how it looks and whether its tab comes forward. The tests read the results back from the
 * Qt models, the document and the fake's counter.
 */
#include "app/output/outputbar.h"

#include "app/output/outputlist.h"
#include "app/output/resultlistctrl.h"
#include "fakemainframeservices.h"
#include "globalinclude/logseverity.h"
#include "globalinclude/vxbxrmodule.h"
#include "shell/fontscaledpixels.h"

#include <QApplication>
#include <QDockWidget>
#include <QHeaderView>
#include <QMainWindow>
#include <QTabWidget>
#include <QTextBlock>
#include <QTextCursor>

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

namespace {

// The pane in a hidden dock of a window, as the main window holds it.
class OutputPane : public ::testing::Test {
protected:
    // The window is declared before the dock, so it exists when the dock is made as its child. The
    // pane starts without a parent; the dock takes ownership of it in setWidget, so neither is
    // deleted here.
    OutputPane() : dock(new QDockWidget(QStringLiteral("Output"), &window)), pane(new COutputBar)
    {
        dock->setObjectName(QStringLiteral("Output"));
        dock->setWidget(pane);
        window.addDockWidget(Qt::BottomDockWidgetArea, dock);
        window.resize(1000, 600);
        window.show();
        // The window is shown but the dock hidden, so a dock seen as visible later must have been
        // shown by the pane.
        dock->hide();
        services.pane = dock;
        pane->SetServices(&services);
    }

    static std::vector<QString> Headers(const QTreeView& list)
    {
        std::vector<QString> headers;
        const QAbstractItemModel* model = list.model();
        for (int i = 0; i < model->columnCount(); ++i) {
            // Title and width are joined into one text, such as "Name 100", so a single comparison
            // covers order, titles and sizes.
            headers.push_back(model->headerData(i, Qt::Horizontal).toString() + " " +
                              QString::number(list.header()->sectionSize(i)));
        }
        return headers;
    }
    // The titles with the widths given for the original dialog font, as the
    // lists size them for the dialog font they are made with.
    static std::vector<QString> Given(std::initializer_list<std::pair<const char*, int>> columns)
    {
        std::vector<QString> headers;
        for (const auto& [title, width] : columns) {
            // The same font scaling is applied to the expected widths, so the comparison does not
            // depend on the font of the machine running the test.
            headers.push_back(QString::fromLatin1(title) + " " +
                              QString::number(FontScaledPixels(width, QApplication::font())));
        }
        return headers;
    }

    // The colour of the log's text at the position.
    QColor ColourAt(int position) const
    {
        QTextCursor cursor(pane->Log().document());
        // A cursor without a selection reports the format of the character before it, so it has to
        // stand one past the wanted character.
        cursor.setPosition(position + 1);
        return cursor.charFormat().foreground().color();
    }

    QMainWindow window;
    QDockWidget* dock;
    COutputBar* pane;
    vxtest::FakeMainFrameServices services;
};

TEST_F(OutputPane, TabsAtTheBottomWithTheirColumnsAndFont)
{
    QTabWidget& tabs = pane->Tabs();
    ASSERT_EQ(tabs.count(), 4);
    EXPECT_EQ(tabs.tabPosition(), QTabWidget::South);
    EXPECT_EQ(tabs.tabText(0), QStringLiteral("Report"));
    EXPECT_EQ(tabs.tabText(1), QStringLiteral("Usage"));
    EXPECT_EQ(tabs.tabText(2), QStringLiteral("Find"));
    EXPECT_EQ(tabs.tabText(3), QStringLiteral("Output"));
    EXPECT_TRUE(tabs.tabIcon(0).isNull());
    // The log is itself the page of its tab, not a child of some container.
    EXPECT_EQ(tabs.widget(3), &pane->Log());

    EXPECT_EQ(Headers(pane->ReportList()), Given({{"Construct", 100}, {"Name", 100}, {"In", 100}, {"Severity", 100},
                                                  {"ID", 100}, {"Description", 500}}));
    EXPECT_EQ(Headers(pane->UsageList()), Given({{"Construct", 100}, {"Name", 100}, {"In", 100}, {"Description", 500}}));
    EXPECT_EQ(Headers(pane->FindList()), Given({{"Construct", 100}, {"Name", 100}, {"Address", 500}}));

    for (QWidget* control : {static_cast<QWidget*>(&pane->ReportList()), static_cast<QWidget*>(&pane->FindList()),
                             static_cast<QWidget*>(&pane->Log())}) {
        EXPECT_EQ(control->font().family(), QStringLiteral("Tahoma"));
        EXPECT_DOUBLE_EQ(control->font().pointSizeF(), 8.5);
    }
    EXPECT_FALSE(pane->ReportList().rootIsDecorated());
    EXPECT_EQ(pane->ReportList().selectionBehavior(), QAbstractItemView::SelectRows);
    EXPECT_EQ(pane->ReportList().selectionMode(), QAbstractItemView::SingleSelection);
}

TEST_F(OutputPane, AFillShowsTheHiddenPaneAndBringsItsTabForward)
{
    struct Case {
        void (COutputBar::*fill)();
        int tab;
    };
    // Each list gets exactly one entry, so each filled model must have one row.
    pane->GetReportInfo().AddReportText(CLocationObject{1, L"Pump", L"", 0}, L"Pump", ReportSeverity::Error, L"E-C105", L"x");
    pane->GetUsageInfo().AddUsage(CLocationObject{1, L"Pump", L"", 0}, L"Pump", L"used");
    pane->GetFindInfo().AddFound(CLocationObject{1, L"Pump", L"", 0}, L"Pump", L"Pump");
    pane->GetFindInfo().SetTitle(L"P*");
    // The tabs are filled in reverse order, and each case names the tab its fill must select.
    const Case cases[] = {{&COutputBar::FillFindList, 2}, {&COutputBar::FillUsageList, 1}, {&COutputBar::FillReportList, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tab);
        dock->hide();
        // Hides the dock and selects the log, which none of the fills targets, so that each fill
        // has to do both changes itself and cannot pass on what the one before left.
        pane->Tabs().setCurrentIndex(3);
        (pane->*c.fill)();
        EXPECT_TRUE(dock->isVisible());
        EXPECT_EQ(pane->Tabs().currentIndex(), c.tab);
        const auto* list = static_cast<const QTreeView*>(pane->Tabs().widget(c.tab));
        EXPECT_EQ(list->model()->rowCount(), 1);
    }
    // One request to show the pane per fill, three in all.
    EXPECT_EQ(services.outputPaneShown, 3);
    EXPECT_EQ(pane->FindList().Title(), L"P*");
}

TEST_F(OutputPane, ClearingAListEmptiesItWithItsRows)
{
    pane->GetReportInfo().SetTitle(L"Plant");
    pane->GetReportInfo().AddReportText(CLocationObject{}, L"Plant", ReportSeverity::Error, L"", L"x");
    pane->GetUsageInfo().AddUsage(CLocationObject{}, L"Pump", L"used");
    // Both lists are filled first, so that there are rows to lose and the usage list can show that
    // clearing the report leaves it alone.
    pane->FillReportList();
    pane->FillUsageList();

    pane->ClearReportList();

    EXPECT_EQ(pane->GetReportInfo().GetCount(), 0u);
    EXPECT_EQ(pane->GetReportInfo().GetErrorCount(), 0);
    EXPECT_EQ(pane->ReportList().model()->rowCount(), 0);
    EXPECT_EQ(pane->GetUsageInfo().GetCount(), 1u);
    EXPECT_EQ(pane->UsageList().model()->rowCount(), 1);
}

TEST_F(OutputPane, LogLinesTakeTheSinksColoursAndOnlyRedOnesComeForward)
{
    // The module is shared by the whole process, so the sink and threshold are kept here and put
    // back below; otherwise later tests would log into a destroyed pane. The threshold is lowered
    // to Trace so that the progress line is not filtered out.
    ILogPaneSink* previous = CVXBXRModule::Instance().SetLogPaneSink(pane);
    const LogSeverity threshold = CVXBXRModule::Instance().GetLogThreshold();
    CVXBXRModule::Instance().SetLogThreshold(LogSeverity::Trace);
    pane->Tabs().setCurrentIndex(0);

    CVXBXRModule::Instance().LogText(LogSeverity::Progress, L"black\n");
    EXPECT_EQ(pane->Tabs().currentIndex(), 0);
    CVXBXRModule::Instance().LogText(LogSeverity::Warning, L"red\n");
    EXPECT_EQ(pane->Tabs().currentIndex(), 3);

    CVXBXRModule::Instance().SetLogThreshold(threshold);
    CVXBXRModule::Instance().SetLogPaneSink(previous);
    EXPECT_EQ(pane->Log().toPlainText(), QStringLiteral("black\nred\n"));
    EXPECT_EQ(ColourAt(0), QColor(0, 0, 0));
    // "black" and its line break take positions 0 to 5, so 6 is the first letter of "red".
    EXPECT_EQ(ColourAt(6), QColor(255, 0, 0));
}

TEST_F(OutputPane, SinkColoursAndAnEmptyLineThatOnlyRaisesTheTab)
{
    pane->Tabs().setCurrentIndex(1);
    // With the flag false the text is added, but the usage tab stays in front.
    pane->OutputColoredText(L"grey", false, kRgbGrey);
    EXPECT_EQ(pane->Tabs().currentIndex(), 1);
    EXPECT_EQ(ColourAt(0), QColor(128, 128, 128));
    EXPECT_NE(pane->Log().document()->begin().charFormat().fontWeight(), QFont::Bold);
    // With the flag true the log tab comes forward even for an empty text, and no blank line is
    // added to the log.
    pane->OutputColoredText(L"", true, kRgbBlack);
    EXPECT_EQ(pane->Tabs().currentIndex(), 3);
    EXPECT_EQ(pane->Log().toPlainText(), QStringLiteral("grey"));
}

} // namespace
