#include "dialogs/quantitytypedlg/realedit.h"
#include "dialogs/quantitytypedlg/realtext.h"

#include <QTest>
#include <gtest/gtest.h>

#include <clocale>
#include <string>

namespace {

TEST(RealText, ShowsAndReadsTheUsersSeparator)
{
    EXPECT_EQ(RealToText(2.5, L','), L"2,5");
    EXPECT_EQ(RealToText(2.5, L'.'), L"2.5");
    EXPECT_EQ(RealToText(1e20, L','), L"1e+20");
    struct Case {
        const wchar_t* text;
        double value;
    };
    for (const Case& c : {Case{L"2,5", 2.5}, Case{L" +3", 3.0}, Case{L"1e3", 1000.0}, Case{L"-", 0.0},
                          Case{L"", 0.0}, Case{L"abc", 0.0}, Case{L"12abc", 12.0}, Case{L"-0,25e1", -2.5},
                          Case{L"2.5", 2.5}}) {
        EXPECT_EQ(RealFromText(c.text, L','), c.value) << std::wstring(c.text).size();
    }
    // Only the first 63 characters count: a number pushed past them is lost.
    EXPECT_EQ(RealFromText(std::wstring(63, L' ') + L"7", L','), 0.0);
    EXPECT_EQ(RealFromText(std::wstring(62, L' ') + L"7", L','), 7.0);
}

TEST(RealText, IgnoresTheProcessLocale)
{
    const std::string previous = std::setlocale(LC_NUMERIC, nullptr);
    const bool comma = std::setlocale(LC_NUMERIC, "de_DE.UTF-8") != nullptr;
    EXPECT_EQ(RealToText(2.5, L'.'), L"2.5");
    EXPECT_EQ(RealFromText(L"2.5", L'.'), 2.5);
    std::setlocale(LC_NUMERIC, previous.c_str());
    if (!comma) GTEST_SKIP() << "no comma-decimal locale installed";
}

TEST(RealEdit, ValueRoundTripsWithAnInjectedSeparator)
{
    CRealEdit edit(QChar(u','), nullptr);
    edit.SetValue(2.5, true);
    EXPECT_EQ(edit.text(), QStringLiteral("2,5"));
    EXPECT_FALSE(edit.IsChanged());
    EXPECT_EQ(edit.GetValue(), 2.5);
    edit.setText(QStringLiteral("2,50"));
    EXPECT_TRUE(edit.IsChanged());
    edit.SetValue(1e-5, false);
    EXPECT_EQ(edit.text(), QStringLiteral("1e-05"));
    EXPECT_TRUE(edit.IsChanged()) << "a value shown without remembering is compared with the remembered one";
}

TEST(RealEdit, KeyTable)
{
    CRealEdit edit(QChar(u','), nullptr);
    edit.show();
    QTest::keyClick(&edit, Qt::Key_Comma);
    EXPECT_EQ(edit.text(), QStringLiteral("0,"));
    EXPECT_EQ(edit.cursorPosition(), 2);
    QTest::keyClicks(&edit, QStringLiteral("5,x"));
    EXPECT_EQ(edit.text(), QStringLiteral("0,5")) << "a second separator and a letter are dropped";
    QTest::keyClicks(&edit, QStringLiteral("E-3+e"));
    EXPECT_EQ(edit.text(), QStringLiteral("0,5E-3+e"));
    QTest::keyClick(&edit, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(edit.text(), QStringLiteral("0,5E-3+e"));

    edit.setText(QStringLiteral("123"));
    edit.setCursorPosition(3);
    QTest::keyClick(&edit, Qt::Key_Left);
    QTest::keyClick(&edit, Qt::Key_Left);
    QTest::keyClick(&edit, Qt::Key_Delete);
    EXPECT_EQ(edit.text(), QStringLiteral("13"));
    QTest::keyClick(&edit, Qt::Key_Right);
    QTest::keyClick(&edit, Qt::Key_Backspace);
    EXPECT_EQ(edit.text(), QStringLiteral("1"));
    QTest::keyClick(&edit, Qt::Key_Period);
    EXPECT_EQ(edit.text(), QStringLiteral("1")) << "'.' is not the separator here";
    QTest::keyClick(&edit, Qt::Key_Comma);
    EXPECT_EQ(edit.text(), QStringLiteral("1,"));
}

} // namespace
