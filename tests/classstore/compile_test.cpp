/*
 * Loads class libraries into a CVXClassStore, compiles them to a class store file with CompileXML,
 * and checks both the bytes written and what reads back from them. The CompileTest cases share a
 * fixture with a loaded root, a log capture and a temporary folder; the others build their own
 * store. A compile that fails has to leave two things behind: an error description on the thread,
 * and an output folder that still holds just the earlier file with its old bytes. The Describe
 * helpers turn a store into text, so that a store loaded through the compiled file can be compared
 * with the one it came from.
 */
#include "classstore/checkcompilesupport.h"
#include "classstore/compileclassstore.h"
#include "classstore/vxclassstore.h"
#include "globalinclude/capturingsinks.h"
#include "globalinclude/errortext.h"
#include "globalinclude/vxxmlfilewriter.h"
#include "objectmodel/omclass.h"
#include "objectmodel/omlibraryfilewriter.h"
#include "objectmodel/omquantitytype.h"
#include "objectmodel/omvxclasslibrary.h"
#include "platform/format.h"
#include "viewsunits/csenumeration.h"
#include "support/scoped_temp_folder.h"
#include "support/threaderror.h"

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/stat.h>

#include <algorithm>
#include <cmath>
#include <csignal>
#include <filesystem>
#include <functional>
#include <limits>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace {

using vxtest::ReadBytes;
using vxtest::ScopedTempFolder;
using vxtest::ThreadErrorDescription;
using vxtest::WriteBytes;

// Gives a narrow path for ReadBytes; the store itself takes wide paths, which come from
// FixturePath or WideFile.
std::string FixtureFile(const char* relative) { return std::string(VX_FIXTURES_DIR) + "/" + relative; }

// Gives bare file names in the order of the directory iterator, which is unspecified. The callers
// expect a single file, so order does not matter to them; a test that expects two would have to
// sort first.
std::vector<std::string> FolderEntries(const std::string& folder)
{
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) names.push_back(entry.path().filename());
    return names;
}

// The compile fixture: a root that extends items of an include and of a
// compiled class store, with the include's items in every element kind.
class CompileTest : public ::testing::Test {
protected:
    // Loading the fixture may log at Trace level, so the captured lines are cleared afterwards.
    // LogsEachItemWritten compares the whole capture and counts on this.
    CompileTest() : capture(LogSeverity::Trace)
    {
        vxtest::LoadFixtureRoot(store, "compile/root.vxcl");
        capture.pane.lines.clear();
    }

    // Declared before the store, so the capture is in place when the store is built and is still
    // there when the store is destroyed.
    vxtest::ScopedModuleCapture capture;
    CVXClassStore store;
    ScopedTempFolder folder;
};

TEST_F(CompileTest, WritesTheGoldenFile)
{
    const std::string out = folder.File("out.vxcs");
    ASSERT_EQ(store.CompileXML(folder.WideFile("out.vxcs").c_str()), S_OK) << ThreadErrorDescription();
    // Compares whole files, so line ends, attribute order and spacing count as much as the items.
    EXPECT_EQ(ReadBytes(out), ReadBytes(FixtureFile("compile/root.golden.vxcs")));
}

// Sixteen digits cannot tell the largest doubles apart from infinity, nor
// every small one from its neighbour: such values are written in full, so that
// a save, then a compile of what was saved, reads back every value as itself,
// while a value sixteen digits hold keeps the bytes it always had.
TEST(CompileNumbers, ExtremeUOMValuesReadBackAsThemselvesAfterSaveAndCompile)
{
    vxtest::ScopedModuleCapture capture(LogSeverity::Warning);
    ScopedTempFolder folder;
    constexpr double kMax = std::numeric_limits<double>::max();
    // Factor and Offset of each unit, in the order in which numbers.vxcl lists them. Cut to
    // sixteen digits, the largest double becomes 1.797693134862316e+308, which lies beyond the
    // range and reads back as infinity; the double just below it rounds to the same text. 0.1 +
    // 0.2 is 0.30000000000000004 and would come back as 0.3.
    const std::vector<std::pair<double, double>> expected = {
        {kMax, 0.1},
        {std::nextafter(kMax, 0.0), 2.2250738585072014e-308},
        {std::numeric_limits<double>::denorm_min(), 1e-310},
        {0.1 + 0.2, 273.15},
    };
    // An ASSERT in here leaves the lambda but not the test, so the later stages still run after a
    // failed load. The size check keeps the index within the expected list, and EXPECT_EQ compares
    // the doubles exactly, with no tolerance.
    const auto expectValues = [&](const std::wstring& path) {
        COMVXClassLibrary library;
        ASSERT_EQ(library.Load(path, nullptr), S_OK) << ThreadErrorDescription();
        const auto& uoms = library.QuantityTypes.at(0)->UOMs;
        ASSERT_EQ(uoms.size(), expected.size());
        for (std::size_t i = 0; i < uoms.size(); ++i) {
            EXPECT_EQ(uoms[i]->Factor, expected[i].first) << i;
            EXPECT_EQ(uoms[i]->Offset, expected[i].second) << i;
        }
    };
    // The source file is checked first, so that a mismatch further down points to the save or the
    // compile and not to the reading of the fixture.
    expectValues(vxtest::FixturePath("compile/numbers.vxcl"));

    COMVXClassLibrary read;
    ASSERT_EQ(read.Load(vxtest::FixturePath("compile/numbers.vxcl"), nullptr), S_OK);
    const std::wstring saved = folder.WideFile("numbers.vxcl");
    OMLibraryFileWriter writer;
    ASSERT_EQ(writer.WriteLibraryFile(read, saved), S_OK) << ThreadErrorDescription();
    const std::string bytes = ReadBytes(folder.File("numbers.vxcl"));
    // The first two texts need seventeen digits, while the smallest double is told apart by
    // sixteen. 273.15 has to stay as short as it was and not grow a tail of digits.
    for (const char* text : {"Factor=\"1.7976931348623157e+308\"", "Offset=\"2.2250738585072014e-308\"",
                             "Factor=\"4.940656458412465e-324\"", "Offset=\"273.15\""}) {
        EXPECT_NE(bytes.find(text), std::string::npos) << text;
    }
    expectValues(saved);

    CVXClassStore store;
    store.SetModulePath(vxtest::FixturePath("bin/vxbxr"));
    // The store loads the saved file, not the fixture, so the compile works on numbers that have
    // already been through one write and one read.
    ASSERT_EQ(store.LoadRootLibrary(saved).GetRootResult(), S_OK);
    const std::wstring compiled = folder.WideFile("numbers.vxcs");
    ASSERT_EQ(store.CompileXML(compiled.c_str()), S_OK) << ThreadErrorDescription();
    // A class store file loads through the same library reader, so the same check serves for all
    // three stages.
    expectValues(compiled);
}

TEST_F(CompileTest, LogsEachItemWritten)
{
    ASSERT_EQ(store.CompileXML(folder.WideFile("out.vxcs").c_str()), S_OK);
    // The order is part of the check. Units follow their quantity type, and the attributes of the
    // classes come in a second pass, after the last class has been written.
    EXPECT_EQ(capture.pane.Texts(), (std::vector<std::wstring>{
                              L"Compiling XML for QuantityType Pressure\n",
                              L"Compiling XML for UOM bar\n",
                              L"Compiling XML for UOM psi\n",
                              L"Compiling XML for QuantityType VolumeFlow\n",
                              L"Compiling XML for Unit Set SI\n",
                              L"Compiling XML for Enumeration Finish\n",
                              L"Compiling XML for Class Equipment\n",
                              L"Compiling XML for Class Pump\n",
                              L"Compiling XML for Class Skid\n",
                              L"Compiling XML for ClassAttributes of Equipment\n",
                              L"Compiling XML for ClassAttributes of Pump\n",
                              L"Compiling XML for ClassAttributes of Skid\n",
                              L"Compiling XML for Association PumpOnSkid\n",
                              L"Compiling XML for Class View PumpSheet\n",
                              L"Compiling XML for CompositeView PumpComposite\n",
                              L"Compiling XML for Class View Binding PumpSheet::PumpComposite\n",
                          }));
}

TEST_F(CompileTest, FillsAnEmptyPrimaryMultiplicityWithoutMarkingTheLibrary)
{
    // Refers to the library object inside the store, so the checks below see what the compile did
    // to the loaded model and not to a copy.
    COMVXClassLibrary& inc = *store.GetPrecedenceList()[1];
    ASSERT_EQ(store.CompileXML(folder.WideFile("out.vxcs").c_str()), S_OK);
    // The compile puts the 1 into the attribute in memory. Filling it in must not count as an
    // edit, hence the check of the modified flag that follows.
    EXPECT_EQ(std::wstring(inc.Classes[0]->Attributes[1]->Multiplicity.view()), L"1");
    EXPECT_FALSE(inc.IsModified());
}

TEST_F(CompileTest, EmptyPathIsRefused)
{
    // The return value carries just the code; the reason is read from the error left on the
    // thread.
    EXPECT_EQ(store.CompileXML(L""), E_INVALIDARG);
    EXPECT_EQ(ThreadErrorDescription(), L"No filename provided");
}

TEST_F(CompileTest, MissingFolderFailsWithThePath)
{
    const std::wstring path = folder.WideFile("none/out.vxcs");
    // The cast is needed because 0x80070003 is larger than 0x7FFFFFFF, the top of a signed 32-bit
    // HRESULT.
    EXPECT_EQ(store.CompileXML(path.c_str()), static_cast<HRESULT>(0x80070003));
    // Searching backwards from position 0 can match at the very start or not at all, so this is a
    // "starts with" test. Whatever text follows the path is left open.
    EXPECT_EQ(ThreadErrorDescription().rfind(L"Open failed for " + path, 0), 0u) << ThreadErrorDescription();
}

TEST_F(CompileTest, ReadOnlyOutputSurvives)
{
    const std::string out = folder.File("old.vxcs");
    WriteBytes(out, "old contents");
    // Takes write permission from the file but not from its folder. POSIX would still let a rename
    // replace the file there, so the refusal has to come from the file's own mode.
    ASSERT_EQ(::chmod(out.c_str(), 0444), 0);
    EXPECT_TRUE(Failed(store.CompileXML(folder.WideFile("old.vxcs").c_str())));
    EXPECT_EQ(ReadBytes(out), "old contents");
    // The old file must be the sole entry, which also shows that no temporary file stayed behind.
    EXPECT_EQ(FolderEntries(folder.Path()), std::vector<std::string>{"old.vxcs"});
}

// Files may not grow past the limit while it is in force, so a write fails
// part-way as on a full disk.
class ScopedFileSizeLimit {
public:
    // The signal is ignored before the limit is lowered, because by default SIGXFSZ ends the
    // process. Once ignored, a write past the limit fails with an error that the writer can
    // report.
    explicit ScopedFileSizeLimit(rlim_t bytes)
    {
        ::getrlimit(RLIMIT_FSIZE, &saved_);
        savedHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limited = saved_;
        // Lowers the soft limit and keeps the hard one. An unprivileged process may raise its soft
        // limit again up to the hard limit, but could not raise a lowered hard limit.
        limited.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &limited);
    }
    // Undoes the steps in reverse: the limit is lifted first, so there is no moment at which it is
    // in force with the old handler back in place.
    ~ScopedFileSizeLimit()
    {
        ::setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, savedHandler_);
    }
    // A copy would restore the saved limit and handler a second time, possibly while another
    // object still needs its own.
    ScopedFileSizeLimit(const ScopedFileSizeLimit&) = delete;
    ScopedFileSizeLimit& operator=(const ScopedFileSizeLimit&) = delete;

private:
    // Limit and handler belong to the whole process, so nested objects must end in the reverse
    // order of their creation.
    rlimit saved_{};
    void (*savedHandler_)(int) = nullptr;
};

TEST_F(CompileTest, FailedWriteKeepsTheEarlierOutput)
{
    const std::string out = folder.File("out.vxcs");
    WriteBytes(out, "old contents");
    // Declared outside the block so that the result can be checked once the limit is gone. Inside
    // it, the reads are unaffected but any test report written to a file would be held to 256
    // bytes too.
    HRESULT result = S_OK;
    {
        ScopedFileSizeLimit limit(256);
        result = store.CompileXML(folder.WideFile("out.vxcs").c_str());
    }
    EXPECT_TRUE(Failed(result));
    EXPECT_EQ(ReadBytes(out), "old contents");
    EXPECT_EQ(FolderEntries(folder.Path()), std::vector<std::string>{"out.vxcs"});
}

// A misuse of the writer before the compile writes fails the compile with the
// writer's error, and the earlier output keeps its bytes.
TEST_F(CompileTest, WriterMisuseFailsTheCompileAndKeepsTheEarlierOutput)
{
    // One misuse of the writer: "injected" is what the misused call itself returns, and "desc" is
    // the error on the thread once the compile has failed.
    struct Injection {
        const char* what;
        std::function<HRESULT(ivxXMLFileWriter&)> inject;
        HRESULT injected;
        const wchar_t* desc;
    };
    // A stray start tag is accepted when it is made and is refused when the file is to be closed.
    // A stray end tag fails at once, and the writer must still hold that failure against the
    // compile that follows.
    const Injection injections[] = {
        {"an element never ended", [](ivxXMLFileWriter& w) { return w.StartElement(L"Stray"); }, S_OK,
         L"Cannot close the file while XML elements are still open"},
        {"an end tag without its start", [](ivxXMLFileWriter& w) { return w.EndElement(L"Stray"); }, E_FAIL,
         L"Cannot close more XML elements than are currently open"},
    };
    const std::string out = folder.File("out.vxcs");
    for (const Injection& row : injections) {
        SCOPED_TRACE(row.what);
        WriteBytes(out, "old contents");
        vx::com::ComPtr<ivxXMLFileWriter> writer;
        ASSERT_EQ(CreateXMLFileWriter(folder.WideFile("out.vxcs").c_str(), 0, writer.ReleaseAndGetAddressOf()), S_OK);
        EXPECT_EQ(row.inject(*writer), row.injected);
        EXPECT_EQ(CompileClassStore(store, *writer), E_FAIL);
        // Read before Close is called, since Close fails as well and could leave an error of its
        // own.
        EXPECT_EQ(ThreadErrorDescription(), row.desc);
        EXPECT_EQ(writer->Close(), E_FAIL);
        // Lets go of the writer before looking at the folder, so that the listing shows what
        // remains once nothing holds the output any longer.
        writer = nullptr;
        EXPECT_EQ(ReadBytes(out), "old contents");
        EXPECT_EQ(FolderEntries(folder.Path()), std::vector<std::string>{"out.vxcs"});
    }
}

// The unit "bar" of "Pressure" in the library given.
COMUOM& Bar(COMVXClassLibrary& library)
{
    for (const auto& quantityType : library.QuantityTypes) {
        // Takes the first unit without looking at its name, so the fixtures must keep "bar" at the
        // front of "Pressure". The reference is not const, because the tests change the unit in
        // place.
        if (quantityType->Name.view() == L"Pressure") return *quantityType->UOMs.front();
    }
    throw std::logic_error("no unit bar");
}

// The name is compared exactly, case included. A name that is not found throws, which fails the
// test instead of spoiling the wrong library.
COMVXClassLibrary& IncludeNamed(CVXClassStore& store, std::wstring_view fileName)
{
    for (COMVXClassLibrary* library : store.GetPrecedenceList()) {
        if (library->GetFileName().view() == fileName) return *library;
    }
    throw std::logic_error("no such include");
}

// What the class store file would hold must be what the store holds: a value
// that the file cannot take fails the compile with its item named, and an
// earlier output stays.
TEST_F(CompileTest, AValueTheFileCannotHoldFailsTheCompileAndKeepsTheEarlierOutput)
{
    // The change is made to the loaded model in memory, so the bad value does not have to get
    // through the file reader first.
    struct Case {
        const char* what;
        std::function<void(CVXClassStore&)> spoil;
        const wchar_t* refusal;
    };
    // The first two rows spoil the same unit in different places, the root's extension and the
    // include's primary definition, and both must be named alike. The other two use characters
    // that XML 1.0 does not allow. In "Main\x01pump" the escape ends at the p, which is not a hex
    // digit.
    const Case cases[] = {
        {"an infinite factor of an extension",
         [](CVXClassStore& s) { Bar(*s.GetRootLibrary()).Factor = std::numeric_limits<double>::infinity(); },
         L"Cannot write Unit of Measurement 'bar' in Quantity Type 'Pressure': its Factor is inf, not a finite number"},
        {"a primary offset that is not a number",
         [](CVXClassStore& s) { Bar(IncludeNamed(s, L"inc.vxci")).Offset = std::numeric_limits<double>::quiet_NaN(); },
         L"Cannot write Unit of Measurement 'bar' in Quantity Type 'Pressure': its Offset is nan, not a finite number"},
        {"a control character in a class description",
         [](CVXClassStore& s) { s.GetRootLibrary()->Classes.front()->Description.Assign(L"Main\x01pump"); },
         L"Cannot write Class 'Pump' in Class Store 'Root': its Description holds the character U+0001, which the file "
         L"cannot hold"},
        {"an escape in an attribute's display name",
         [](CVXClassStore& s) { s.GetRootLibrary()->Classes.front()->Attributes.front()->DisplayName.Assign(L"\x1B"); },
         L"Cannot write Attribute 'Speed' in Class 'Pump': its DisplayName holds the character U+001B, which the file "
         L"cannot hold"},
    };
    const std::string out = folder.File("out.vxcs");
    for (const Case& row : cases) {
        SCOPED_TRACE(row.what);
        // Each row gets a store of its own, so a value spoilt by one row cannot fail the next.
        CVXClassStore spoilt;
        vxtest::LoadFixtureRoot(spoilt, "compile/root.vxcl");
        row.spoil(spoilt);
        WriteBytes(out, "old contents");

        EXPECT_EQ(spoilt.CompileXML(folder.WideFile("out.vxcs").c_str()), E_INVALIDARG);

        const std::vector<std::wstring> chain = vxtest::ThreadErrorChain();
        // With fewer than two entries, front and back would be the same error. The front entry is
        // the general failure with the path, the back one the cause with its item.
        ASSERT_GE(chain.size(), 2u);
        EXPECT_EQ(chain.front(), L"Could not write the class store file " + folder.WideFile("out.vxcs"));
        EXPECT_EQ(chain.back(), row.refusal);
        EXPECT_EQ(ReadBytes(out), "old contents");
        EXPECT_EQ(FolderEntries(folder.Path()), std::vector<std::string>{"out.vxcs"});
    }
}

TEST_F(CompileTest, ReplacesAnEarlierOutput)
{
    const std::string out = folder.File("out.vxcs");
    WriteBytes(out, "old contents");
    ASSERT_EQ(store.CompileXML(folder.WideFile("out.vxcs").c_str()), S_OK);
    // The match with the golden file also shows that nothing of the old contents is left in it.
    EXPECT_EQ(ReadBytes(out), ReadBytes(FixtureFile("compile/root.golden.vxcs")));
}

// What a user sees of a class: its texts, superclasses, custom properties and
// every attribute's effective values, as one text for comparing two stores.
std::wstring DescribeClass(const CCSClass& item)
{
    // Superclasses, properties and attributes are added in the order the class returns them, so a
    // change of order shows up as a difference too.
    std::wstring text = vx::Format(L"%ls|%ls|%ls|%ls|", item.GetName(), item.GetDisplayName(), item.GetDescription(),
                                   item.GetCategoryName());
    OwnedStringArray superclasses;
    item.GetSuperClassNames(superclasses);
    for (const OwnedString& name : superclasses) vx::AppendFormat(text, L"super %ls|", name);
    StringPairMap properties;
    item.GetCustomProperties(properties);
    for (const StringPair& pair : properties) vx::AppendFormat(text, L"%ls=%ls|", pair.name, pair.value);
    // The two flags are printed next to each other as digits: an attribute with a fixed case but
    // no fixed clone ends in "10]".
    for (const auto& attribute : item.GetOwnAttributes()) {
        vx::AppendFormat(text, L"[%ls %d %ls %ls %ls %ls %d%d]", attribute->GetName(), attribute->GetDataType(),
                         attribute->GetMultiplicity(), attribute->GetQuantityTypeName(), attribute->GetDescription(),
                         attribute->GetDisplayName(), attribute->IsCaseFixed(), attribute->IsCloneFixed());
    }
    return text;
}

std::vector<std::wstring> DescribeClasses(const CVXClassStore& store)
{
    std::vector<std::wstring> texts;
    // Keeps the order of the store's index, so two stores compare equal only if they also list
    // their classes in the same order.
    for (const auto& entry : store.Index<CCSClass>()) texts.push_back(DescribeClass(*entry.item));
    return texts;
}

std::vector<std::wstring> DescribeEnumerations(const CVXClassStore& store)
{
    std::vector<std::wstring> texts;
    for (const auto& entry : store.Index<CCSEnumeration>()) {
        std::vector<COMOption*> options;
        entry.item->GetOptions(options);
        // The compiled file lists the options definition by definition from the
        // first, the store from the last: the same options, not the same order.
        std::vector<std::wstring> names;
        for (const COMOption* option : options) names.push_back(vx::Format(L"%ls=%d", option->Name, option->IntegerValue));
        // Sorting the "name=value" texts removes the difference in order but keeps names, values
        // and duplicates. The enumerations themselves stay in index order.
        std::sort(names.begin(), names.end());
        std::wstring text(entry.item->GetName());
        for (const std::wstring& name : names) text += L" " + name;
        texts.push_back(text);
    }
    return texts;
}

// A root that includes the compiled file, with the class store it names beside
// it, shows the items as the source libraries did.
TEST_F(CompileTest, RootIncludingTheCompiledFileShowsTheSameItems)
{
    // The file name must match the Include line of user.vxcl below.
    ASSERT_EQ(store.CompileXML(folder.WideFile("Compiled.vxcs").c_str()), S_OK);
    WriteBytes(folder.File("base.vxcs"), ReadBytes(FixtureFile("compile/base.vxcs")));
    // This root has a header and no items, so whatever the user store shows has come in through
    // the include.
    WriteBytes(folder.File("user.vxcl"), "\xEF\xBB\xBF<?xml version=\"1.0\"?>\r\n"
                                         "<VXClassLibrary Name=\"User\" Format=\"1\">\r\n"
                                         "  <Header>\r\n"
                                         "    <Version Major=\"1\" Minor=\"0\"/>\r\n"
                                         "    <Include Library=\"Compiled.vxcs\"/>\r\n"
                                         "  </Header>\r\n"
                                         "</VXClassLibrary>");
    CVXClassStore user;
    user.SetModulePath(folder.WideFile("bin/vxbxr"));
    ASSERT_EQ(user.LoadRootLibrary(folder.WideFile("user.vxcl")).GetRootResult(), S_OK) << ThreadErrorDescription();
    EXPECT_EQ(DescribeClasses(user), DescribeClasses(store));
    EXPECT_EQ(DescribeEnumerations(user), DescribeEnumerations(store));
    // Two empty lists would compare equal as well; finding a class proves that something was
    // loaded.
    EXPECT_NE(user.FindClass(L"Pump"), nullptr);
}

TEST(CompileHeaderOnly, RootOfOnlyClassStoresWritesTheHeader)
{
    CVXClassStore store;
    COMVXClassLibrary& root = *store.GetRootLibrary();
    root.Name.Assign(L"Empty");
    root.Format = 1;
    root.AddInclude().FileName.Assign(L"A.vxcs");
    // Differs from the first include in case alone. The file lists the library once, with the
    // spelling that came first, and B.vxcs keeps its place after it.
    root.AddInclude().FileName.Assign(L"a.VXCS");
    root.AddInclude().FileName.Assign(L"B.vxcs");
    ScopedTempFolder folder;
    ASSERT_EQ(store.CompileXML(folder.WideFile("out.vxcs").c_str()), S_OK);
    // The version was never set and is written as 0.0. With no items the root element closes right
    // after the header, and no line end follows the last tag.
    EXPECT_EQ(ReadBytes(folder.File("out.vxcs")),
              "\xEF\xBB\xBF<?xml version=\"1.0\"?>\r\n"
              "<VXClassStore Name=\"Empty\" Format=\"1\">\r\n"
              "  <Header>\r\n"
              "    <Version Major=\"0\" Minor=\"0\"/>\r\n"
              "    <Include Library=\"A.vxcs\"/>\r\n"
              "    <Include Library=\"B.vxcs\"/>\r\n"
              "  </Header>\r\n"
              "</VXClassStore>");
}

} // namespace
