/*
 * Imports datasheet migration files through the reader a document uses when none has been set, and
 * checks what reaches the store and the user. The fixture opens a copy of a library set; each test
 * picks one file and then compares the messages, the number of class views and the refreshes. A
 * failed import must leave that number as it was and refresh nothing.
 */
#include "shell/documenttestsupport.h"

#include "shell/librarydocument.h"
#include "classstore/loadfixture.h"
#include "support/threaderror.h"
#include "viewsunits/csclassview.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace doctest;

// The document with the Sheets library of the import_vxmf set open and its
// own datasheet reader; plain updates are counted.
class OwnDatasheetReader : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(document.Open(set.WideFile("Project/Sheets.vxcl")));
        // Connected after Open, so hints sent while the library loads do not enter the count.
        QObject::connect(&document, &LibraryDocument::updateHint, [this](const UpdateHint& hint, QObject*) {
            if (hint.number == LibraryDocument::PlainUpdate) ++plainUpdates;
        });
        viewsBefore = Views();
    }

    void ImportChosen(const char* file)
    {
        prompt.files = {set.WideFile(file)};
        document.ImportDatasheetMigrationFile(*document.GetClassStore().GetRootLibrary());
    }

    std::size_t Views() const { return document.GetClassStore().Index<CCSClassView>().size(); }

    vxtest::StoreFixtureCopy set{"import_vxmf"};
    ScriptedPrompt prompt;
    CapturedErrors errors;
    CapturedLog log;
    LibraryDocument document;
    int plainUpdates = 0;
    std::size_t viewsBefore = 0;
};

// The workspace refresh of the reader and the document's own update.
TEST_F(OwnDatasheetReader, BuildsTheViewAndRefreshesTheViews)
{
    ImportChosen("Options.vxmf");

    EXPECT_NE(document.GetClassStore().FindItem<CCSClassView>(L"DS1"), nullptr);
    EXPECT_TRUE(errors.shown.empty());
    // A single update here would mean that either the reader or the document had stopped
    // refreshing.
    EXPECT_EQ(plainUpdates, 2);
}

TEST_F(OwnDatasheetReader, ShowsAnUnreadableFileOnceWithItsName)
{
    ImportChosen("Unclosed.vxmf");

    // Asserted, not just expected, because the next line indexes the first entry.
    ASSERT_EQ(errors.shown.size(), 1u);
    EXPECT_NE(errors.shown[0].find(L"Unclosed.vxmf"), std::wstring::npos) << errors.shown[0];
    EXPECT_EQ(Views(), viewsBefore);
    EXPECT_EQ(plainUpdates, 0);
}

// The reader's own box is all the user sees.
TEST_F(OwnDatasheetReader, ShowsNothingMoreAfterTheReadersBox)
{
    ImportChosen("NoViewName.vxmf");

    EXPECT_EQ(prompt.Texts(), std::vector<std::wstring>{L"The migration file does not give a valid class view name."});
    EXPECT_TRUE(errors.shown.empty());
    EXPECT_EQ(Views(), viewsBefore);
    EXPECT_EQ(plainUpdates, 0);
}

} // namespace
