/*
 * Exercises a scope guard that saves the module's log threshold and puts it back when the scope
 * ends, by exception or normally. The threshold belongs to the single module instance, so a
 * capture object sets the starting level and collects the lines written.
 */
#include "globalinclude/logthresholdguard.h"

#include "globalinclude/capturingsinks.h"
#include "globalinclude/vxbxrmodule.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

TEST(CLogThresholdGuard, RestoresAfterAnException)
{
    vxtest::ScopedModuleCapture capture(LogSeverity::Detail);
    CVXBXRModule& module = CVXBXRModule::Instance();
    try {
        CLogThresholdGuard guard(LogSeverity::Warning);
        EXPECT_EQ(module.GetLogThreshold(), LogSeverity::Warning);
        // A message exactly at the threshold is held back, so the pane ends up with one line.
        module.LogMessage(LogSeverity::Warning, L"hidden\n");
        throw std::runtime_error("import failed");
    } catch (const std::runtime_error&) {
    }
    EXPECT_EQ(module.GetLogThreshold(), LogSeverity::Detail);
    module.LogMessage(LogSeverity::Warning, L"shown\n");
    ASSERT_EQ(capture.pane.lines.size(), 1u);
    EXPECT_EQ(capture.pane.lines[0].text, L"shown\n");
}

TEST(CLogThresholdGuard, RestoresWhatTheOperationChanged)
{
    vxtest::ScopedModuleCapture capture(LogSeverity::Trace);
    CVXBXRModule& module = CVXBXRModule::Instance();
    {
        CLogThresholdGuard outer;
        // The inner guard must save this Detail, while the outer one still returns to Trace.
        module.SetLogThreshold(LogSeverity::Detail);
        {
            CLogThresholdGuard inner(LogSeverity::Warning);
            EXPECT_EQ(inner.GetSaved(), LogSeverity::Detail);
        }
        EXPECT_EQ(module.GetLogThreshold(), LogSeverity::Detail);
    }
    EXPECT_EQ(module.GetLogThreshold(), LogSeverity::Trace);
}

} // namespace
