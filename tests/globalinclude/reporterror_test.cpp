/*
 * Follows an error record to the display installed in a registry and checks which text is shown.
 * The record's own error info comes first, then the error info pending on the thread, then the
 * system text for the result code. With no display installed the call has no effect. The registry
 * and the thread's error info outlive a single test, so a scope guard and the fixture put them
 * back.
 */
#include "globalinclude/reporterror.h"

#include "globalinclude/errordisplayregistry.h"
#include "globalinclude/vxcomexception.h"
#include "platform/errorinfo.h"
#include "platform/systemmessage.h"
#include "support/threaderror.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using vx::com::ComPtr;
using vx::com::IErrorInfo;

struct Shown {
    // A copy, since Show receives a view whose characters may not outlast the call.
    std::wstring description;
    WindowHandle owner;
};

class RecordingDisplay final : public IErrorDisplay {
public:
    void Show(std::wstring_view description, WindowHandle owner) override
    {
        shown.push_back({std::wstring(description), owner});
    }
    std::vector<Shown> shown;
};

// Installs a display for one test (or none) and restores the registry afterwards.
class ScopedDisplay {
public:
    // Install returns the display it replaces, which the destructor puts back. Nested guards
    // therefore unwind in reverse order.
    explicit ScopedDisplay(IErrorDisplay* display) : previous_(ErrorDisplayRegistry::Install(display)) {}
    ~ScopedDisplay() { ErrorDisplayRegistry::Install(previous_); }
    ScopedDisplay(const ScopedDisplay&) = delete;
    ScopedDisplay& operator=(const ScopedDisplay&) = delete;

private:
    IErrorDisplay* previous_;
};

using vxtest::MakeInfo;

// Clears the thread's error info before and after a test.
class ReportErrorTest : public ::testing::Test {
protected:
    void SetUp() override { vx::com::SetErrorInfo(nullptr); }
    void TearDown() override { vx::com::SetErrorInfo(nullptr); }
};

int g_window;  // stands for a main window: only its address is used

TEST_F(ReportErrorTest, RegistryStartsEmpty)
{
    // Holds as long as every test that installs a display also restores the registry.
    EXPECT_EQ(ErrorDisplayRegistry::Current(), nullptr);
}

TEST_F(ReportErrorTest, WithoutDisplayNothingHappensAndThreadErrorStays)
{
    ScopedDisplay none(nullptr);
    const ComPtr<IErrorInfo> threadInfo = MakeInfo(L"pending");
    vx::com::SetErrorInfo(threadInfo);
    VXComException record;
    record.hr = E_FAIL;

    ReportError(record, &g_window);

    // Comparing the pointers shows that the very same error object is still pending, not one with
    // equal text.
    EXPECT_EQ(vx::com::GetErrorInfo().Get(), threadInfo.Get());
    EXPECT_EQ(record.errorInfo, nullptr);
}

TEST_F(ReportErrorTest, DisplayGetsTheRecordsTextAndOwner)
{
    RecordingDisplay display;
    // Declared after the display, so the registry lets go of it before the display is destroyed.
    ScopedDisplay installed(&display);
    const ComPtr<IErrorInfo> threadInfo = MakeInfo(L"not this one");
    vx::com::SetErrorInfo(threadInfo);
    VXComException record;
    record.hr = E_INVALIDARG;
    // Two error elements on separate lines must reach the display as one unchanged text.
    record.errorInfo = MakeInfo(L"<VXError Desc=\"Bad name\" HR=\"E_INVALIDARG\" />\r\n<VXError Desc=\"inner\" HR=\"E_FAIL\" />");

    ReportError(record, &g_window);

    ASSERT_EQ(display.shown.size(), 1u);
    EXPECT_EQ(display.shown[0].description,
              L"<VXError Desc=\"Bad name\" HR=\"E_INVALIDARG\" />\r\n<VXError Desc=\"inner\" HR=\"E_FAIL\" />");
    EXPECT_EQ(display.shown[0].owner, &g_window);
    // The record had its own text, so the thread's error info is neither shown nor consumed.
    EXPECT_EQ(vx::com::GetErrorInfo().Get(), threadInfo.Get());
}

TEST_F(ReportErrorTest, WithoutOwnTextTheThreadsTextIsShown)
{
    RecordingDisplay display;
    ScopedDisplay installed(&display);
    // The record below carries no error info, which makes this the next choice.
    vx::com::SetErrorInfo(MakeInfo(L"from the thread"));
    VXComException record;
    record.hr = E_FAIL;

    ReportError(record, nullptr);

    ASSERT_EQ(display.shown.size(), 1u);
    EXPECT_EQ(display.shown[0].description, L"from the thread");
    EXPECT_EQ(display.shown[0].owner, nullptr);
}

TEST_F(ReportErrorTest, WithNoTextAnywhereTheSystemTextIsShown)
{
    RecordingDisplay display;
    ScopedDisplay installed(&display);
    VXComException record;
    record.hr = E_INVALIDARG;

    ReportError(record, nullptr);

    ASSERT_EQ(display.shown.size(), 1u);
    // The fixture cleared the thread's info and the record has none, so just the result code is
    // left to describe the error.
    EXPECT_EQ(display.shown[0].description, vx::com::FormatSystemMessage(E_INVALIDARG));
    EXPECT_FALSE(display.shown[0].description.empty());
}

} // namespace
