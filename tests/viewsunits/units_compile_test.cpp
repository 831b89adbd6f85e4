#include "viewsunits/units_fixture.h"

#include "support/threaderror.h"

#include <gtest/gtest.h>

#include <clocale>
#include <string>

namespace {

// Runs the test body under a user locale whose decimal separator is a comma,
// the old locale restored afterwards.
class ScopedLocale {
public:
    explicit ScopedLocale(const char* name) : saved_(std::setlocale(LC_ALL, nullptr))
    {
        active_ = std::setlocale(LC_ALL, name) != nullptr;
    }
    ~ScopedLocale() { std::setlocale(LC_ALL, saved_.c_str()); }
    ScopedLocale(const ScopedLocale&) = delete;
    ScopedLocale& operator=(const ScopedLocale&) = delete;

    bool Active() const { return active_; }

private:
    std::string saved_;
    bool active_ = false;
};

// Quantity types extended over a compiled class store and an include: the
// compiled store's own items are left out, the type whose primary it holds is
// written by reference with the values of the other libraries, the latest
// custom property and default winning, and units, unit sets and enumerations
// in their compiled forms.
class UnitsCompile : public vxtest::UnitsFixtureTest {
protected:
    std::string Compile()
    {
        Load("Compiled.vxcl");
        EXPECT_EQ(store.CompileXML(folder.WideFile("out.vxcs").c_str()), S_OK) << vxtest::ThreadErrorDescription();
        return Bytes("out.vxcs");
    }

    std::string Golden() const
    {
        return vxtest::ReadBytes(std::string(VX_FIXTURES_DIR) + "/views/units/Compiled.golden.vxcs");
    }
};

TEST_F(UnitsCompile, WritesTheGoldenFile) { EXPECT_EQ(Compile(), Golden()); }

TEST_F(UnitsCompile, WritesTheSameBytesUnderACommaDecimalLocale)
{
    ScopedLocale german("de_DE.UTF-8");
    if (!german.Active()) GTEST_SKIP() << "the de_DE.UTF-8 locale is not installed";
    EXPECT_EQ(Compile(), Golden());
}

TEST_F(UnitsCompile, LogsEveryItemItWrites)
{
    (void)Compile();
    const std::vector<std::wstring> lines = LinesOfSeverity(1);
    for (const wchar_t* line : {L"Compiling XML for QuantityType Length", L"Compiling XML for UOM in",
                                L"Compiling XML for Unit Set SI", L"Compiling XML for Enumeration Grade"}) {
        EXPECT_NE(std::find(lines.begin(), lines.end(), line), lines.end()) << line;
    }
    for (const wchar_t* line : {L"Compiling XML for QuantityType Mass", L"Compiling XML for UOM yd",
                                L"Compiling XML for Unit Set Imperial"}) {
        EXPECT_EQ(std::find(lines.begin(), lines.end(), line), lines.end()) << line;
    }
}

} // namespace
