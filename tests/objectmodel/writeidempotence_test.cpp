#include "globalinclude/capturingsinks.h"
#include "objectmodel/guidsource.h"
#include "objectmodel/libraryreadertestsupport.h"
#include "objectmodel/omlibraryfilewriter.h"
#include "objectmodel/omtestsupport.h"
#include "objectmodel/omvxclasslibrary.h"
#include "platform/utf8.h"
#include "objectmodel/omquantitytype.h"
#include "support/scoped_temp_folder.h"
#include "support/threaderror.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

// Writes what a file reads as, then reads and writes that again.
class WriteIdempotenceTest : public ::testing::TestWithParam<const char*> {
protected:
    std::string WriteAsRead(const std::wstring& source, const char* target)
    {
        COMVXClassLibrary library;
        EXPECT_EQ(library.Load(source, nullptr), S_OK) << vx::WideToUtf8(source);
        OMLibraryFileWriter writer;
        EXPECT_EQ(writer.WriteLibraryFile(library, folder.WideFile(target)), S_OK);
        return vxtest::ReadBytes(folder.File(target));
    }

    SequentialGuidSource guids{0x1000};
    ScopedGuidSource guidScope{guids};
    vxtest::ScopedModuleCapture log{LogSeverity::Progress};
    vxtest::ScopedTempFolder folder;
};

// Whatever the reader made of a file, older or odd ones included, the writer
// puts down in a form that reads back to the same definitions: a second pass
// changes no byte.
TEST_P(WriteIdempotenceTest, ASecondReadAndWriteChangesNothing)
{
    const std::wstring source = GetParam()[0] == 'r' ? vxtest::ReaderFixture(GetParam() + 2)
                                                     : vxtest::LibraryFixture(GetParam() + 2);
    const std::string first = WriteAsRead(source, "first.vxci");
    const std::string second = WriteAsRead(folder.WideFile("first.vxci"), "second.vxci");
    EXPECT_EQ(second, first);
}

// "l/" the shared fixture set, "r/" the reader's own.
INSTANTIATE_TEST_SUITE_P(ReadableFiles, WriteIdempotenceTest,
                         ::testing::Values("l/Legacy.qcl", "l/BlankGuids.vxci", "l/CompiledBlankGuids.vxci",
                                           "l/RepeatedUOM.vxci", "l/ProcessBase.vxcs", "l/UnboundAttribute.vxci",
                                           "l/ThirdRole.vxci", "l/UnknownElement.vxci", "r/CustomPropertyRules.vxci",
                                           "r/IncludeOrder.vxcl"));

// A unit whose values did not read as numbers holds NaN, which no file can
// hold: the save names the unit rather than drop its values. Once they are
// set, the file writes and reads back as any other.
TEST(WriteIdempotenceOddValues, ValuesThatDidNotReadAsNumbersFailTheSaveUntilSet)
{
    SequentialGuidSource guids{0x1000};
    ScopedGuidSource guidScope{guids};
    vxtest::ScopedModuleCapture log{LogSeverity::Progress};
    vxtest::ScopedTempFolder folder;
    COMVXClassLibrary library;
    ASSERT_EQ(library.Load(vxtest::ReaderFixture("OddValues.vxci"), nullptr), S_OK);
    OMLibraryFileWriter writer;

    EXPECT_EQ(writer.WriteLibraryFile(library, folder.WideFile("first.vxci")), E_INVALIDARG);
    const std::vector<std::wstring> chain = vxtest::ThreadErrorChain();
    ASSERT_FALSE(chain.empty());
    EXPECT_EQ(chain.back(),
              L"Cannot write Unit of Measurement 'not numbers' in Quantity Type 'Odd': its Factor is nan, not a finite "
              L"number");
    EXPECT_FALSE(std::filesystem::exists(folder.File("first.vxci")));

    COMUOM& unit = *library.QuantityTypes.front()->UOMs.front();
    unit.Factor = kUOMValueNotSet;
    unit.Offset = 2.5;
    ASSERT_EQ(writer.WriteLibraryFile(library, folder.WideFile("first.vxci")), S_OK);
    const std::string first = vxtest::ReadBytes(folder.File("first.vxci"));
    COMVXClassLibrary again;
    ASSERT_EQ(again.Load(folder.WideFile("first.vxci"), nullptr), S_OK);
    ASSERT_EQ(writer.WriteLibraryFile(again, folder.WideFile("second.vxci")), S_OK);
    EXPECT_EQ(vxtest::ReadBytes(folder.File("second.vxci")), first);
}

} // namespace
