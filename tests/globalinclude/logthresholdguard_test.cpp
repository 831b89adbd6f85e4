#include "globalinclude/logthresholdguard.h"

#include "globalinclude/capturingsinks.h"
#include "globalinclude/vxbxrmodule.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

TEST(CLogThresholdGuard, RestoresAfterAnException)
{
    vxtest::ScopedModuleCapture capture(1);
    CVXBXRModule& module = CVXBXRModule::Instance();
    try {
        CLogThresholdGuard guard(3);
        EXPECT_EQ(module.GetLogThreshold(), 3);
        module.LogMessage(3, L"hidden\n");
        throw std::runtime_error("import failed");
    } catch (const std::runtime_error&) {
    }
    EXPECT_EQ(module.GetLogThreshold(), 1);
    module.LogMessage(3, L"shown\n");
    ASSERT_EQ(capture.pane.lines.size(), 1u);
    EXPECT_EQ(capture.pane.lines[0].text, L"shown\n");
}

TEST(CLogThresholdGuard, RestoresWhatTheOperationChanged)
{
    vxtest::ScopedModuleCapture capture(0);
    CVXBXRModule& module = CVXBXRModule::Instance();
    {
        CLogThresholdGuard outer;
        module.SetLogThreshold(1);
        {
            CLogThresholdGuard inner(3);
            EXPECT_EQ(inner.GetSaved(), 1);
        }
        EXPECT_EQ(module.GetLogThreshold(), 1);
    }
    EXPECT_EQ(module.GetLogThreshold(), 0);
}

} // namespace
