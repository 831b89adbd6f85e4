/*
 * Checks how a diagram record gets its colour from the Compiled flags of the libraries in the
 * store. Each test sets flags, refreshes the model and reads the colours back from the records.
 */
#include "inheritance_fixture.h"

#include "objectmodel/omvxclasslibrary.h"

using inheritance::Diagram;

namespace {

// Colours.vxcl defines GenericClass and Own; its include Base.vxci defines Inc.
TEST(InheritanceColour, ColourFollowsWhereAnEditOfTheClassWouldGo)
{
    struct Case {
        const char* what;
        bool includeLocked;
        bool rootLocked;
        NodeColour own;
        NodeColour inc;
    };
    // A locked include leaves Inc editable as long as the root library is writable; only with both
    // locked does Inc turn to the locked colour.
    for (const Case& c : {Case{"all writable", false, false, kNodeColourWritable, kNodeColourWritable},
                          Case{"include locked", true, false, kNodeColourWritable, kNodeColourEditable},
                          Case{"both locked", true, true, kNodeColourLocked, kNodeColourLocked}}) {
        SCOPED_TRACE(c.what);
        Diagram diagram("colours", "Colours.vxcl");
        // Index 0 is the root library and index 1 its include, so the lines below need both.
        ASSERT_EQ(diagram.store.GetLibraries().size(), 2u);
        diagram.store.GetLibraries()[1]->Compiled = c.includeLocked;
        diagram.store.GetLibraries()[0]->Compiled = c.rootLocked;
        diagram.model.Refresh();
        EXPECT_EQ(diagram.Record(L"Own")->colour, c.own);
        EXPECT_EQ(diagram.Record(L"Inc")->colour, c.inc);
    }
}

// Colours are read once per command: a library locked after one command
// colours its classes anew at the next.
TEST(InheritanceColour, ALibraryLockedBetweenCommandsIsSeenAtTheNext)
{
    Diagram diagram("colours", "Colours.vxcl");
    diagram.model.Refresh();
    EXPECT_EQ(diagram.Record(L"Inc")->colour, kNodeColourWritable);
    diagram.store.GetLibraries()[1]->Compiled = true;
    diagram.model.Refresh();
    EXPECT_EQ(diagram.Record(L"Inc")->colour, kNodeColourEditable);
    // Own keeps its colour because its library, the root, was not locked.
    EXPECT_EQ(diagram.Record(L"Own")->colour, kNodeColourWritable);
}

} // namespace
