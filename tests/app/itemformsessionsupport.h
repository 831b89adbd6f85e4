#pragma once

#include "mainframemenustestsupport.h"
#include "support/scoped_temp_folder.h"

#include "classstore/vxclassstore.h"

#include <QMdiArea>
#include <QTest>

#include <filesystem>
#include <string>

namespace vxtest {

// The forms' library set (tests/fixtures/forms) copied into the folder, the
// locked include made read-only (0444) as the set's README says.
inline void CopyFormsLibrarySet(const ScopedTempFolder& folder)
{
    namespace fs = std::filesystem;
    for (const char* name : {"Forms.vxcl", "FormsCompiled.vxcs", "FormsLocked.vxci", "FormsClosed.vxcl"}) {
        fs::copy_file(std::string(VX_FIXTURES_DIR) + "/forms/" + name, folder.File(name));
    }
    fs::permissions(folder.File("FormsLocked.vxci"),
                    fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read,
                    fs::perm_options::replace);
}

// The editor shown with the forms' library set open, its root Forms.vxcl.
class ItemFormSessionTest : public MenuSessionTest {
protected:
    void SetUp() override
    {
        CopyFormsLibrarySet(set);
        Open(set.WideFile("Forms.vxcl"));
        Frame().resize(1200, 900);
        Frame().show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&Frame()));
    }

    QMdiArea& Area() { return *Frame().GetMdiArea(); }
    CVXClassStore& Store() { return Document()->GetClassStore(); }

    ScopedTempFolder set;
};

} // namespace vxtest
