/*
 * Checks that a save is refused when a library holds a value that the file cannot represent, and
 * that the refusal leaves the file on disk as it was. The Plant helper builds a small valid
 * library over an existing file. A test spoils one value in it and calls ExpectRefused, which
 * saves and checks the result, the error chain and the folder. One test covers the opposite case,
 * a unit value that is not set, where the save has to succeed.
 */
#include "objectmodel/omclass.h"
#include "objectmodel/omenumeration.h"
#include "objectmodel/omlibraryfilewriter.h"
#include "objectmodel/omquantitytype.h"
#include "objectmodel/omvxclasslibrary.h"
#include "support/scoped_temp_folder.h"
#include "support/threaderror.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <iterator>
#include <limits>
#include <string>
#include <vector>

namespace {

using vxtest::ReadBytes;
using vxtest::ScopedTempFolder;

constexpr double kNan = std::numeric_limits<double>::quiet_NaN();
constexpr double kInfinity = std::numeric_limits<double>::infinity();

// A library with one item of the kinds whose values a row spoils, saved over
// an old file.
class Plant {
public:
    Plant()
    {
        library.Name.Assign(L"Plant");
        library.Format = 1;
        COMQuantityType& pressure = library.AddQuantityType();
        pressure.Name.Assign(L"Pressure");
        // The library owns the definitions. The pointers kept here are plain shortcuts for the
        // test rows and are valid as long as the library holds the items.
        bar = &pressure.AddUOM();
        bar->Name.Assign(L"bar");
        bar->Formula = UOMFormulaLinear;
        bar->Factor = 100000;
        bar->Offset = 0;
        pump = &library.AddClass();
        pump->Name.Assign(L"Pump");
        speed = &pump->AddAttribute();
        speed->Name.Assign(L"Speed");
        COMEnumeration& finish = library.AddEnumeration();
        finish.Name.Assign(L"Finish");
        bare = &finish.AddOption();
        bare->Name.Assign(L"Bare");
        // The content is a marker: if it is still there after a refused save, the file was not
        // touched.
        vxtest::WriteBytes(folder.File("Plant.vxcl"), "old");
        library.SetPath(path);
    }

    // The save fails with the file named first and the refusal as its cause,
    // and leaves the old file alone, with no temporary file beside it.
    void ExpectRefused(const std::wstring& refusal)
    {
        OMLibraryFileWriter writer;
        EXPECT_EQ(library.Save(writer), E_INVALIDARG);
        const std::vector<std::wstring> chain = vxtest::ThreadErrorChain();
        // Stops here if the chain is too short, since front() and back() need entries, and with a
        // single one the file message and the refusal could not be told apart.
        ASSERT_GE(chain.size(), 2u);
        EXPECT_EQ(chain.front(), L"Could not save the library file " + path);
        EXPECT_EQ(chain.back(), refusal);
        EXPECT_EQ(ReadBytes(folder.File("Plant.vxcl")), "old");
        const auto entries = std::filesystem::directory_iterator(folder.Path());
        EXPECT_EQ(std::distance(begin(entries), end(entries)), 1);
    }

    // Must stay before path, which is initialised from it: members are initialised in the order of
    // their declaration.
    ScopedTempFolder folder;
    const std::wstring path = folder.WideFile("Plant.vxcl");
    COMVXClassLibrary library;
    COMUOM* bar = nullptr;
    COMClass* pump = nullptr;
    COMAttribute* speed = nullptr;
    COMOption* bare = nullptr;
};

// A value that is not finite is never written, and never left out either: the
// unit would read back with its value not set.
TEST(LibraryWriterRefusal, AUnitValueThatIsNotFiniteFailsTheSave)
{
    struct Case {
        // A pointer to member, so that one table covers both Factor and Offset.
        double COMUOM::*field;
        const wchar_t* name;
        double value;
        const wchar_t* shown;
    };
    // Negative infinity is the delicate row. Very low finite values count as not set and are left
    // out, but this one must be refused and not be taken for such a value.
    const Case cases[] = {
        {&COMUOM::Factor, L"Factor", kNan, L"nan"},   {&COMUOM::Factor, L"Factor", kInfinity, L"inf"},
        {&COMUOM::Factor, L"Factor", -kInfinity, L"-inf"}, {&COMUOM::Offset, L"Offset", kNan, L"nan"},
        {&COMUOM::Offset, L"Offset", kInfinity, L"inf"},   {&COMUOM::Offset, L"Offset", -kInfinity, L"-inf"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.shown << " " << c.value);
        // Made anew for each row, so that a spoiled value or a changed file cannot carry over to
        // the next.
        Plant plant;
        // Assigns to the member that the row selects, for example plant.bar->Factor.
        plant.bar->*c.field = c.value;

        plant.ExpectRefused(std::wstring(L"Cannot write Unit of Measurement 'bar' in Quantity Type 'Pressure': its ") +
                            c.name + L" is " + c.shown + L", not a finite number");
    }
}

TEST(LibraryWriterRefusal, AUnitValueNotSetIsLeftOutAndTheRestIsKept)
{
    Plant plant;
    plant.bar->Factor = kUOMValueNotSet;
    // Not the constant itself, but low enough to count as not set too. Both values disappear from
    // the element while the formula stays.
    plant.bar->Offset = -2e60;
    OMLibraryFileWriter writer;

    ASSERT_EQ(plant.library.Save(writer), S_OK) << vxtest::ThreadErrorDescription();

    const std::string written = ReadBytes(plant.folder.File("Plant.vxcl"));
    EXPECT_NE(written.find("<UOM Name=\"bar\" Formula=\"Linear\"/>"), std::string::npos);
}

// A text is written as the item holds it or not at all: a character that the
// file cannot hold fails the save, named, instead of being replaced.
TEST(LibraryWriterRefusal, ACharacterTheFileCannotHoldFailsTheSave)
{
    struct Case {
        const char* what;
        std::function<void(Plant&, const std::wstring&)> spoil;
        const wchar_t* item;
        const wchar_t* value;
    };
    // The first row appends the character to the name, so it turns up in the message as well,
    // where U+FFFD stands in for it. The other rows replace the whole text, and their items are
    // named as usual.
    const Case cases[] = {
        {"class name", [](auto& t, const auto& text) { t.pump->Name.Assign((L"Pump" + text).c_str()); },
         L"Class 'Pump\uFFFD' in Library 'Plant'", L"Name"},
        {"class display name", [](auto& t, const auto& text) { t.pump->DisplayName.Assign(text.c_str()); },
         L"Class 'Pump' in Library 'Plant'", L"DisplayName"},
        {"class description", [](auto& t, const auto& text) { t.pump->Description.Assign(text.c_str()); },
         L"Class 'Pump' in Library 'Plant'", L"Description"},
        {"attribute description", [](auto& t, const auto& text) { t.speed->Description.Assign(text.c_str()); },
         L"Attribute 'Speed' in Class 'Pump'", L"Description"},
        {"option description", [](auto& t, const auto& text) { t.bare->Description.Assign(text.c_str()); },
         L"Enumeration Option 'Bare' in Enumeration 'Finish'", L"Description"},
        {"unit display name", [](auto& t, const auto& text) { t.bar->DisplayName.Assign(text.c_str()); },
         L"Unit of Measurement 'bar' in Quantity Type 'Pressure'", L"DisplayName"},
        {"custom property", [](auto& t, const auto& text) { t.pump->CustomProperties.SetAt(L"Owner", text.c_str()); },
         L"Custom Property 'Owner' in Class 'Pump'", L"Value"},
    };
    // XML 1.0 permits just tab, line feed and carriage return below U+0020, and does not allow the
    // others even as character references, so escaping is no way out.
    const std::pair<wchar_t, const wchar_t*> characters[] = {
        {L'\x01', L"U+0001"}, {L'\x08', L"U+0008"}, {L'\x1B', L"U+001B"}};
    for (const Case& c : cases) {
        for (const auto& [character, code] : characters) {
            SCOPED_TRACE(testing::Message() << c.what << " " << static_cast<int>(character));
            Plant plant;
            c.spoil(plant, std::wstring(1, character));

            // For the class description and the first character this gives: Cannot write Class
            // 'Pump' in Library 'Plant': its Description holds the character U+0001, which the
            // file cannot hold.
            plant.ExpectRefused(std::wstring(L"Cannot write ") + c.item + L": its " + c.value +
                                L" holds the character " + code + L", which the file cannot hold");
        }
    }
}

} // namespace
