/*
 * Checks number entry on two levels: the functions that turn text into a double and back, judge a
 * text and word its refusal, and the CRealEdit widget that faces keys, paste and drop. The decimal
 * separator is handed in each time, so the expected texts do not depend on the machine's settings.
 * Reading is lenient and falls back to 0, while the check on what an edit may hold is strict and
 * names a fault. The widget tests send real key, clipboard and drop events and count inputRefused
 * signals. The clipboard, the tooltip and the C locale are shared by the whole process, so a test
 * that changes one puts it back or clears it.
 */
#include "dialogs/quantitytypedlg/realedit.h"
#include "dialogs/quantitytypedlg/realrefusal.h"
#include "dialogs/quantitytypedlg/realtext.h"

#include <QClipboard>
#include <QDropEvent>
#include <QGuiApplication>
#include <QMimeData>
#include <QSignalSpy>
#include <QTest>
#include <QToolTip>
#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <limits>
#include <optional>
#include <string>

namespace {

TEST(RealText, ShowsAndReadsTheUsersSeparator)
{
    EXPECT_EQ(RealToText(2.5, L','), L"2,5");
    EXPECT_EQ(RealToText(2.5, L'.'), L"2.5");
    // A large value switches to exponent form, which here has no separator in it at all.
    EXPECT_EQ(RealToText(1e20, L','), L"1e+20");
    struct Case {
        const wchar_t* text;
        double value;
    };
    // Reading takes the leading number and ignores what follows, so "12abc" gives 12, and a text
    // without a number gives 0. "-0,25e1" is -0.25 times 10, or -2.5. A '.' is read even when ','
    // is the separator, although IsRealEditText refuses the same text.
    for (const Case& c : {Case{L"2,5", 2.5}, Case{L" +3", 3.0}, Case{L"1e3", 1000.0}, Case{L"-", 0.0},
                          Case{L"", 0.0}, Case{L"abc", 0.0}, Case{L"12abc", 12.0}, Case{L"-0,25e1", -2.5},
                          Case{L"2.5", 2.5}}) {
        EXPECT_EQ(RealFromText(c.text, L','), c.value) << std::wstring(c.text).size();
    }
    // Only the first 63 characters count: a number pushed past them is lost.
    EXPECT_EQ(RealFromText(std::wstring(63, L' ') + L"7", L','), 0.0);
    // 62 blanks put the 7 at character 63, the last one that counts.
    EXPECT_EQ(RealFromText(std::wstring(62, L' ') + L"7", L','), 7.0);
}

TEST(RealText, IgnoresTheProcessLocale)
{
    // The returned pointer may be overwritten by the next setlocale call, so the name is copied
    // into a string before the locale changes.
    const std::string previous = std::setlocale(LC_NUMERIC, nullptr);
    // When the locale is not installed, setlocale returns null and leaves the current one in
    // force; the two checks below still run, but prove less.
    const bool comma = std::setlocale(LC_NUMERIC, "de_DE.UTF-8") != nullptr;
    EXPECT_EQ(RealToText(2.5, L'.'), L"2.5");
    EXPECT_EQ(RealFromText(L"2.5", L'.'), 2.5);
    // The locale belongs to the process, so it is restored before the skip, which returns from the
    // test.
    std::setlocale(LC_NUMERIC, previous.c_str());
    if (!comma) GTEST_SKIP() << "no comma-decimal locale installed";
}

TEST(RealText, EditTakesOnlyFiniteNumbersItsKeysCouldType)
{
    struct Case {
        const wchar_t* text;
        bool taken;
    };
    // The characters and the range decide, not whether the text is a complete number: "-" and
    // "12-3" pass. 1e-320 is still held as a subnormal and "0e-999" is exactly 0, but 1e-400 would
    // collapse to 0 although its digits are not 0, so it is refused.
    for (const Case& c : {Case{L"", true}, Case{L"-", true}, Case{L"2,5", true}, Case{L"-0,25e-3", true},
                          Case{L"1e308", true}, Case{L"1e-320", true}, Case{L"0e-999", true}, Case{L"12-3", true},
                          Case{L"1e400", false}, Case{L"-1e400", false}, Case{L"1e-400", false},
                          Case{L"nan", false}, Case{L"inf", false}, Case{L"-inf", false}, Case{L"2.5", false},
                          Case{L"1.234,5", false}, Case{L"2,5,3", false}, Case{L" 2", false}, Case{L"\x0662", false}}) {
        EXPECT_EQ(IsRealEditText(c.text, L','), c.taken) << QString::fromWCharArray(c.text).toStdString();
    }
    // Zeros keep the value at 0, so only the length can decide between 63 and 64 characters.
    EXPECT_TRUE(IsRealEditText(std::wstring(63, L'0'), L','));
    EXPECT_FALSE(IsRealEditText(std::wstring(64, L'0'), L',')) << "past the characters that are read";
    EXPECT_TRUE(IsRealEditText(L"2.5", L'.'));
    EXPECT_FALSE(IsRealEditText(L"2,5", L'.'));
}

TEST(RealText, FaultTable)
{
    struct Case {
        std::wstring text;
        std::optional<RealTextFault> fault;
    };
    // No fault means the text is accepted. The pairs sit at the edges of double:
    // 1,7976931348623157e308 is the largest finite value, while a last digit of 9 rounds beyond
    // it. 4,9e-324 still rounds to the smallest subnormal. Sixty-four ones are about 1.1e63, well
    // within range, so that row fails on length alone.
    const Case cases[] = {
        {L"", std::nullopt},
        {L"2,5", std::nullopt},
        {L"1,7976931348623157e308", std::nullopt},
        {L"-1,7976931348623157e+308", std::nullopt},
        {L"4,9e-324", std::nullopt},
        {L"1e999", RealTextFault::NotFinite},
        {L"-1e999", RealTextFault::NotFinite},
        {L"1,7976931348623159e308", RealTextFault::NotFinite},
        {L"1e-999", RealTextFault::TooNearZero},
        {L"nan", RealTextFault::Character},
        {L"inf", RealTextFault::Character},
        {L"2,5,3", RealTextFault::Character},
        {L"2.5", RealTextFault::Character},
        {std::wstring(64, L'1'), RealTextFault::TooLong},
    };
    for (const Case& c : cases) EXPECT_EQ(RealEditFault(c.text, L','), c.fault) << QString::fromStdWString(c.text).toStdString();
}

// Each message names the field and the finite range, in the user's notation.
TEST(RealText, RefusalMessageTable)
{
    struct Case {
        RealTextFault fault;
        wchar_t separator;
        const wchar_t* message;
    };
    // Each row passes the same text, so the wording follows the fault handed in and not a second
    // look at the text. The separator changes the notation of the range, a Character fault adds a
    // typing hint, and TooLong leaves the text itself out.
    const Case cases[] = {
        {RealTextFault::NotFinite, L'.',
         L"Factor: \"1e999\" lies beyond the finite numbers. Factor takes a finite number from "
         L"-1.7976931348623157e+308 to 1.7976931348623157e+308."},
        {RealTextFault::NotFinite, L',',
         L"Factor: \"1e999\" lies beyond the finite numbers. Factor takes a finite number from "
         L"-1,7976931348623157e+308 to 1,7976931348623157e+308."},
        {RealTextFault::Character, L'.',
         L"Factor: \"1e999\" is not a number. Factor takes a finite number from -1.7976931348623157e+308 to "
         L"1.7976931348623157e+308. Type digits, one '.' as the decimal separator, a sign and an exponent (E or e)."},
        {RealTextFault::TooNearZero, L'.',
         L"Factor: \"1e999\" is too near 0 to be held. Factor takes a finite number from -1.7976931348623157e+308 "
         L"to 1.7976931348623157e+308. Nearer to 0 than 4.940656458412465e-324, only 0 itself is held."},
        {RealTextFault::TooLong, L'.',
         L"Factor: the text is longer than the 63 characters a number may take. Factor takes a finite number from "
         L"-1.7976931348623157e+308 to 1.7976931348623157e+308."},
    };
    for (const Case& c : cases) EXPECT_EQ(RealRefusalMessage(L"Factor", L"1e999", c.fault, c.separator), c.message);
}

// Typing 1e999 leaves 1e99 in the edit; the refusal is told at the field and
// stands until the user edits again.
TEST(RealEdit, RefusalIsToldAndStandsUntilTheUsersNextEdit)
{
    CRealEdit edit(QChar(u'.'), nullptr);
    edit.SetFieldName(L"Offset");
    edit.show();
    // 1, e, 9 and 9 are taken because 1e99 is finite; only the last 9 would make 1e999 and is
    // refused.
    QTest::keyClicks(&edit, QStringLiteral("1e999"));
    EXPECT_EQ(edit.text(), QStringLiteral("1e99"));
    // The message quotes the text the refused key would have made, 1e999, and not the 1e99 that
    // stayed.
    const std::wstring told = RealRefusalMessage(L"Offset", L"1e999", RealTextFault::NotFinite, L'.');
    EXPECT_EQ(edit.StandingRefusal(), told);
    EXPECT_EQ(QToolTip::text(), QString::fromStdWString(told));
    QTest::keyClick(&edit, Qt::Key_Backspace);
    EXPECT_EQ(edit.StandingRefusal(), std::nullopt);

    edit.selectAll();
    // With everything selected, the key would replace the whole text, so the refusal quotes "x"
    // alone and not the "1e9" left by Backspace.
    QTest::keyClicks(&edit, QStringLiteral("x"));
    EXPECT_EQ(edit.StandingRefusal(), RealRefusalMessage(L"Offset", L"x", RealTextFault::Character, L'.'));
    edit.SetValue(2.0, true);
    EXPECT_EQ(edit.StandingRefusal(), std::nullopt) << "a number the program shows replaces the user's input";
    // The tooltip is shared by the application, so it is taken down rather than left for a later
    // test.
    QToolTip::hideText();
}

TEST(RealEdit, ValueRoundTripsWithAnInjectedSeparator)
{
    CRealEdit edit(QChar(u','), nullptr);
    edit.SetValue(2.5, true);
    EXPECT_EQ(edit.text(), QStringLiteral("2,5"));
    EXPECT_FALSE(edit.IsChanged());
    EXPECT_EQ(edit.GetValue(), 2.5);
    // 2,50 is the same number as 2,5 yet counts as a change, so equal values are not enough to
    // leave the edit unchanged.
    edit.setText(QStringLiteral("2,50"));
    EXPECT_TRUE(edit.IsChanged());
    edit.SetValue(1e-5, false);
    EXPECT_EQ(edit.text(), QStringLiteral("1e-05"));
    EXPECT_TRUE(edit.IsChanged()) << "a value shown without remembering is compared with the remembered one";
    QSignalSpy beeps(&edit, &CRealEdit::inputRefused);
    edit.SetValue(std::numeric_limits<double>::infinity(), true);
    EXPECT_EQ(edit.text(), QStringLiteral("inf"));
    EXPECT_EQ(beeps.count(), 0) << "showing a number is not the user's input";
}

TEST(RealEdit, KeyTable)
{
    CRealEdit edit(QChar(u','), nullptr);
    edit.show();
    // A separator typed into an empty edit gets a 0 put before it, and the cursor ends up behind
    // both characters.
    QTest::keyClick(&edit, Qt::Key_Comma);
    EXPECT_EQ(edit.text(), QStringLiteral("0,"));
    EXPECT_EQ(edit.cursorPosition(), 2);
    QTest::keyClicks(&edit, QStringLiteral("5,x"));
    EXPECT_EQ(edit.text(), QStringLiteral("0,5")) << "a second separator and a letter are dropped";
    // Signs and exponent letters are taken in any order, so a text that is no complete number can
    // stand in the edit while the user types.
    QTest::keyClicks(&edit, QStringLiteral("E-3+e"));
    EXPECT_EQ(edit.text(), QStringLiteral("0,5E-3+e"));
    QGuiApplication::clipboard()->setText(QStringLiteral("1"));
    QTest::keyClick(&edit, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(edit.text(), QStringLiteral("0,5E-3+e1")) << "Ctrl+V pastes rather than types";
    QGuiApplication::clipboard()->clear();

    edit.setText(QStringLiteral("123"));
    // From the end, two steps left put the cursor behind the 1, so Delete removes the 2. One step
    // right then puts it behind the 3, which Backspace removes.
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
    // With a digit already there, no 0 is added in front.
    QTest::keyClick(&edit, Qt::Key_Comma);
    EXPECT_EQ(edit.text(), QStringLiteral("1,"));
}

// The failure messages print these as integers, from 0 for Typed to 3 for Drop, so a change of
// order changes what those numbers mean.
enum class RealEditWay { Typed, CtrlV, ShiftInsert, Drop };

// Sends the text through input events, because setText is the program's own way in and can place a
// text that keys may not. Typed delivers one character at a time, so each is judged alone; the
// other ways deliver the text whole. The two paste ways leave the text on the clipboard, and the
// calling test has to clear it.
void RealEditEnter(CRealEdit& edit, RealEditWay way, const QString& text)
{
    if (way == RealEditWay::Typed) {
        QTest::keyClicks(&edit, text);
        return;
    }
    if (way == RealEditWay::Drop) {
        // Dropped before the text, as a drag from another program.
        QMimeData data;
        data.setText(text);
        // One pixel from the left edge lies before the first character, so dropping 7 on "2,5"
        // gives "72,5".
        const QPoint start(1, edit.height() / 2);
        QDragEnterEvent enter(start, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        // sendEvent returns only after the event is handled, so the mime data on the stack
        // outlives both events that point to it.
        QApplication::sendEvent(&edit, &enter);
        QDropEvent drop(start, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&edit, &drop);
        return;
    }
    QGuiApplication::clipboard()->setText(text);
    if (way == RealEditWay::CtrlV) {
        QTest::keyClick(&edit, Qt::Key_V, Qt::ControlModifier);
    } else {
        QTest::keyClick(&edit, Qt::Key_Insert, Qt::ShiftModifier);
    }
}

// However a text comes in, one that reads as infinity, not-a-number or out
// of range never reaches the edit, and the refusal is heard.
TEST(RealEdit, RefusesNonFiniteTextsHoweverTheyArrive)
{
    struct Case {
        RealEditWay way;
        const char16_t* text;
        const char16_t* left;  // the edit's text after the entry
        int beeps;
    };
    const RealEditWay kPasted[] = {RealEditWay::CtrlV, RealEditWay::ShiftInsert, RealEditWay::Drop};
    // Typing is judged key by key. For "nan" all three letters beep and the selected 2,5 survives;
    // for "-inf" the '-' replaces the selection before three letters beep; for 1e400 the text
    // grows to 1e40 and only the last 0 beeps.
    std::vector<Case> cases{Case{RealEditWay::Typed, u"nan", u"2,5", 3}, Case{RealEditWay::Typed, u"inf", u"2,5", 3},
                            Case{RealEditWay::Typed, u"-inf", u"-", 3}, Case{RealEditWay::Typed, u"1e400", u"1e40", 1},
                            Case{RealEditWay::Typed, u"-1e400", u"-1e40", 1}};
    for (RealEditWay way : kPasted) {
        // A text that arrives whole is refused whole: one beep, and the selected 2,5 stays.
        for (const char16_t* text : {u"nan", u"inf", u"-inf", u"1e400", u"-1e400", u"1e-400"}) {
            cases.push_back({way, text, u"2,5", 1});
        }
        // An accepted text shows that the refusals above are not due to a paste or drop that never
        // arrives. A paste replaces the selection, while the drop inserts at its own position.
        cases.push_back({way, u"7", way == RealEditWay::Drop ? u"72,5" : u"7", 0});
    }
    QGuiApplication::clipboard()->clear();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(c.way) << " " << QString::fromUtf16(c.text).toStdString());
        CRealEdit edit(QChar(u','), nullptr);
        edit.show();
        edit.SetValue(2.5, true);
        // The selection lets an accepted text replace the 2,5, so a text still reading 2,5 proves
        // the refusal.
        edit.selectAll();
        QSignalSpy beeps(&edit, &CRealEdit::inputRefused);
        RealEditEnter(edit, c.way, QString::fromUtf16(c.text));
        EXPECT_EQ(edit.text(), QString::fromUtf16(c.left));
        EXPECT_EQ(beeps.count(), c.beeps);
        // This holds for the lone '-' left by "-inf" too, which reads as 0.
        EXPECT_TRUE(std::isfinite(edit.GetValue()));
    }
    QGuiApplication::clipboard()->clear();
}

TEST(RealEdit, CtrlASelectsAll)
{
    CRealEdit edit(QChar(u','), nullptr);
    edit.show();
    edit.SetValue(-2.5e-7, true);
    QSignalSpy beeps(&edit, &CRealEdit::inputRefused);
    // The key with Ctrl must act as a command; as a plain letter, 'a' would be refused with a
    // beep.
    QTest::keyClick(&edit, Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(edit.selectedText(), QStringLiteral("-2,5e-07"));
    EXPECT_EQ(beeps.count(), 0);
}

// With ',' as the separator a '.' is a character the edit does not take:
// typed it beeps, pasted or dropped the whole text is refused, so "2.5"
// never turns into 25.
TEST(RealEdit, ForeignPointIsRefusedNotDropped)
{
    CRealEdit edit(QChar(u','), nullptr);
    edit.show();
    // One spy runs through the whole test, so its counts add up: one for the typed '.', none for
    // the 5, then one for each of the three other ways, 4 in all.
    QSignalSpy beeps(&edit, &CRealEdit::inputRefused);
    QTest::keyClicks(&edit, QStringLiteral("2."));
    EXPECT_EQ(beeps.count(), 1) << "the '.' beeps";
    EXPECT_EQ(edit.text(), QStringLiteral("2"));
    QTest::keyClick(&edit, Qt::Key_5);
    EXPECT_EQ(beeps.count(), 1);
    for (RealEditWay way : {RealEditWay::CtrlV, RealEditWay::ShiftInsert, RealEditWay::Drop}) {
        // Each way starts from an empty edit, so any accepted part of the text would show.
        edit.clear();
        RealEditEnter(edit, way, QStringLiteral("2.5"));
        EXPECT_EQ(edit.text(), QString()) << static_cast<int>(way);
        EXPECT_EQ(edit.GetValue(), 0.0);
    }
    EXPECT_EQ(beeps.count(), 4);
    CRealEdit pointEdit(QChar(u'.'), nullptr);
    pointEdit.show();
    RealEditEnter(pointEdit, RealEditWay::CtrlV, QStringLiteral("2,5"));
    EXPECT_EQ(pointEdit.text(), QString()) << "nor does 2,5 turn into 2 where '.' is the separator";
    QGuiApplication::clipboard()->clear();
}

} // namespace
