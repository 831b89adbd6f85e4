/*
 * Checks how an enumeration merges the options of its definitions from several libraries, and that
 * the merged list points into those definitions. Definitions are added one by one, because the
 * order of adding decides the order of the options.
 */
#include "viewsunits/csenumeration.h"

#include "classstore/cstestsupport.h"
#include "classstore/vxclassstore.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

namespace {

using vxtest::Named;
using vxtest::OptionNames;
using vxtest::StoreLibraries;
using vxtest::TestGuid;

using Names = std::vector<std::wstring>;

COMEnumeration& WithOptions(COMEnumeration& enumeration, std::initializer_list<const wchar_t*> options)
{
    for (const wchar_t* option : options) enumeration.AddOption().Name.Assign(option);
    return enumeration;
}

TEST(Enumeration, OptionsComeFromTheLastDefinitionFirstWithCompiledDuplicatesLeftOut)
{
    CVXClassStore store;
    StoreLibraries libraries(store);
    COMVXClassLibrary& compiled = libraries.Add({L"Base", 2, true});
    COMVXClassLibrary& include = libraries.Add({L"Include", 1});
    CCSEnumeration& colour = store.FindOrCreateItem<CCSEnumeration>(L"Colour");
    colour.AddDefinition(WithOptions(Named(compiled.AddEnumeration(), L"Colour", TestGuid(1)), {L"Red", L"Blue"}));
    colour.AddDefinition(
        WithOptions(Named(libraries.Root().AddEnumeration(), L"Colour", {}, TestGuid(1)), {L"BLUE", L"Green"}));
    // The root definition was added last, so BLUE and Green lead. Of the compiled options only Red
    // follows, as Blue matches BLUE without regard to case.
    EXPECT_EQ(OptionNames(colour), (Names{L"BLUE", L"Green", L"Red"}));

    colour.AddDefinition(WithOptions(Named(include.AddEnumeration(), L"Colour", {}, TestGuid(1)), {L"Green"}));
    // Green now appears twice: Include is not compiled, and only compiled options are dropped as
    // duplicates.
    EXPECT_EQ(OptionNames(colour), (Names{L"Green", L"BLUE", L"Green", L"Red"}));
}

TEST(Enumeration, GetOptionsAppendsAndTheOptionsStayInTheirDefinitions)
{
    CVXClassStore store;
    CCSEnumeration& colour = store.FindOrCreateItem<CCSEnumeration>(L"Colour");
    COMEnumeration& definition =
        WithOptions(Named(store.GetRootLibrary()->AddEnumeration(), L"Colour", TestGuid(1)), {L"Red"});
    colour.AddDefinition(definition);
    // The null entry shows that GetOptions keeps what the vector holds.
    std::vector<COMOption*> options{nullptr};
    colour.GetOptions(options);
    ASSERT_EQ(options.size(), 2u);
    EXPECT_EQ(options[1], definition.Options.front().get());
}

} // namespace
