/*
 * Tests the comparison history without a window, one function at a time: reading the stored list,
 * choosing the entry that counts, ordering the list and writing it back. The index the choosing
 * step returns is the kind of index the ordering step takes, and the ordered list has the form
 * that writing stores. Reading trusts the stored count over the entries present, which is why
 * writing a shorter list may leave old entries behind. Each test that needs settings has a
 * temporary folder of its own.
 */
#include "c42set_fixture.h"

#include "dialogs/comparisonsettingsdlg/comparisonhistory.h"
#include "shell/qstringwide.h"

#include <QDir>
#include <QStringList>
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using c42settest::HistorySettings;
using c42settest::kComparedGroup;
using c42settest::Letters;

// The history functions work on std::wstring, while Letters and the settings give QString.
std::vector<std::wstring> Wide(const std::vector<QString>& paths)
{
    std::vector<std::wstring> wide;
    for (const QString& path : paths) wide.push_back(ToWide(path));
    return wide;
}

TEST(C42SetHistoryRead, CountsThatAreNoneReadAsAnEmptyList)
{
    // Four counts: absent, empty, not a number, and negative. The invalid QVariant stands for the
    // absent one, so the loop leaves that key unset.
    for (const QVariant& count : {QVariant(), QVariant(QString()), QVariant(QStringLiteral("none")),
                                  QVariant(QStringLiteral("-2"))}) {
        HistorySettings settings;
        if (count.isValid()) settings.Settings().setValue(kComparedGroup + QStringLiteral("/NumberOfFiles"), count);
        // A readable entry 0 is present each time, so an empty result shows that the count
        // decides, not the entries found.
        settings.Settings().setValue(kComparedGroup + QStringLiteral("/0/FilePath"), QStringLiteral("/lib/a.vxcl"));
        const ComparisonHistory history = ReadComparisonHistory(settings.Settings(), kComparedGroup);
        EXPECT_TRUE(history.paths.empty()) << count.toString().toStdString();
        // A bad count is not reported as a broken entry. The optional is tested for having a
        // value, so a broken entry 0 would still count as set.
        EXPECT_FALSE(history.unreadable);
    }
}

TEST(C42SetHistoryRead, ReadsEveryCountedEntryInOrder)
{
    HistorySettings settings;
    settings.Remember(kComparedGroup, Letters("abc"));
    // The count is 3, which covers entries 0 to 2; this one lies just beyond and must not be read.
    settings.Settings().setValue(kComparedGroup + QStringLiteral("/3/FilePath"), QStringLiteral("/lib/stale.vxcl"));
    const ComparisonHistory history = ReadComparisonHistory(settings.Settings(), kComparedGroup);
    EXPECT_EQ(history.paths, Wide(Letters("abc")));
    EXPECT_FALSE(history.unreadable);
}

// A missing entry, and one that holds no text, end the list where they stand.
TEST(C42SetHistoryRead, AnUnreadableEntryEndsTheListAfterTheEntriesBeforeIt)
{
    const QString broken = kComparedGroup + QStringLiteral("/2/FilePath");
    // The invalid value means that the entry is removed; the other replaces its text with a list
    // of two strings.
    for (const QVariant& value : {QVariant(), QVariant(QStringList{QStringLiteral("a"), QStringLiteral("b")})}) {
        HistorySettings settings;
        settings.Remember(kComparedGroup, Letters("abcd"));
        if (value.isValid()) {
            settings.Settings().setValue(broken, value);
        } else {
            settings.Settings().remove(broken);
        }
        const ComparisonHistory history = ReadComparisonHistory(settings.Settings(), kComparedGroup);
        // Reading stops at the break and does not skip it: d, at entry 3, is readable but left
        // out.
        EXPECT_EQ(history.paths, Wide(Letters("ab")));
        // Holds the zero-based number of the entry that failed, here the one that held c.
        EXPECT_EQ(history.unreadable, std::optional<std::size_t>(2));
    }
}

// The selected entry wins if its text is the field's; otherwise an entry with exactly that text is
// taken; if there is none, the text is inserted at the front and index 0 is returned.
TEST(C42SetHistoryChoose, PicksTheEntryOkRemembersFirst)
{
    struct Case {
        const char* name;
        std::vector<std::wstring> paths;
        std::optional<std::size_t> selected;
        std::wstring text;
        // An index into the list after the call, which is one longer when the text was inserted.
        std::size_t chosen;
        std::vector<std::wstring> after;
    };
    // In the twin case both rows 0 and 2 read /a, and the selected 2 is kept. With row 0 selected
    // but /c typed, the text decides and gives 2. A selection of 4 in a list of one is ignored, so
    // /b is inserted.
    const std::vector<Case> cases{
        {"selected and shown", {L"/a", L"/b", L"/c"}, 1, L"/b", 1, {L"/a", L"/b", L"/c"}},
        {"selected twin of an earlier entry", {L"/a", L"/b", L"/a"}, 2, L"/a", 2, {L"/a", L"/b", L"/a"}},
        {"typed over the selection, equal to another", {L"/a", L"/b", L"/c"}, 0, L"/c", 2, {L"/a", L"/b", L"/c"}},
        {"typed, no selection", {L"/a", L"/b"}, std::nullopt, L"/b", 1, {L"/a", L"/b"}},
        {"typed beginning of a remembered path", {L"/d/lib.vxcl.bak"}, 0, L"/d/lib.vxcl", 0,
         {L"/d/lib.vxcl", L"/d/lib.vxcl.bak"}},
        {"typed in another case", {L"/d/lib.vxcl"}, 0, L"/d/Lib.vxcl", 0, {L"/d/Lib.vxcl", L"/d/lib.vxcl"}},
        {"empty field, empty list", {}, std::nullopt, L"", 0, {L""}},
        {"selection out of range", {L"/a"}, 4, L"/b", 0, {L"/b", L"/a"}},
    };
    for (const Case& c : cases) {
        // A copy, since the function may insert into the list it is given.
        std::vector<std::wstring> paths = c.paths;
        EXPECT_EQ(ChooseComparisonEntry(paths, c.selected, c.text), c.chosen) << c.name;
        EXPECT_EQ(paths, c.after) << c.name;
    }
}

TEST(C42SetHistoryOrder, TheChosenEntryGoesFirstAndTenAreKept)
{
    struct Case {
        const char* name;
        std::vector<QString> paths;
        std::size_t chosen;
        std::vector<QString> written;
    };
    // The move comes before the cut to ten. For the eleventh of eleven, k goes to the front, a to
    // i follow, and j is dropped; cutting first would have lost k.
    const std::vector<Case> cases{
        {"third of five", Letters("abcde"), 2, Letters("cabde")},
        {"first", Letters("abc"), 0, Letters("abc")},
        {"last", Letters("abc"), 2, Letters("cab")},
        {"first of eleven", Letters("abcdefghijk"), 0, Letters("abcdefghij")},
        {"tenth of eleven", Letters("abcdefghijk"), 9, Letters("jabcdefghi")},
        {"eleventh of eleven", Letters("abcdefghijk"), 10, Letters("kabcdefghi")},
        {"twelfth of twelve", Letters("abcdefghijkl"), 11, Letters("labcdefghi")},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ComparisonHistoryToWrite(Wide(c.paths), c.chosen), Wide(c.written)) << c.name;
    }
}

TEST(C42SetHistoryWrite, SavesTheCountAndThePathsAsTexts)
{
    HistorySettings settings;
    settings.Remember(kComparedGroup, Letters("abcd"));
    ASSERT_TRUE(WriteComparisonHistory(settings.Settings(), kComparedGroup, Wide(Letters("xy"))));

    const QVariant count = settings.Saved(kComparedGroup + QStringLiteral("/NumberOfFiles"));
    EXPECT_EQ(count.typeId(), QMetaType::QString);
    EXPECT_EQ(count.toString(), QStringLiteral("2"));
    // Entries of the longer list before stay on disk, beyond the count.
    EXPECT_EQ(settings.SavedPaths(kComparedGroup, 4), Letters("xycd"));
    // The count of 2 ends the reading, so the leftover c and d do not come back into the history.
    const ComparisonHistory reread = ReadComparisonHistory(settings.Settings(), kComparedGroup);
    EXPECT_EQ(reread.paths, Wide(Letters("xy")));
}

TEST(C42SetHistoryWrite, ASettingsFileThatCannotBeSavedIsAFailure)
{
    vxtest::ScopedTempFolder folder;
    const QString taken = QString::fromStdString(folder.File("taken.ini"));
    // A folder in place of the ini file makes saving fail. QSettings::setValue reports nothing
    // itself, so the failure shows only once the values are to be saved.
    ASSERT_TRUE(QDir().mkdir(taken));
    QSettings settings(taken, QSettings::IniFormat);
    EXPECT_FALSE(WriteComparisonHistory(settings, kComparedGroup, {L"/lib/a.vxcl"}));
}

} // namespace
