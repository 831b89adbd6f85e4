#include "globalinclude/capturingsinks.h"
#include "objectmodel/guidsource.h"
#include "objectmodel/libraryreadertestsupport.h"
#include "objectmodel/omlibraryfilewriter.h"
#include "objectmodel/omtestsupport.h"
#include "objectmodel/omvxclasslibrary.h"
#include "platform/utf8.h"
#include "support/scoped_temp_folder.h"

#include <gtest/gtest.h>

#include <string>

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
                                           "r/OddValues.vxci", "r/IncludeOrder.vxcl"));

} // namespace
