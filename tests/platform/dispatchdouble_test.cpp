/*
 * Follows a double through the dispatch layer, from its declaration in a member table to a call by
 * name. The table binds the property's get and put to IGauge, and InvokeByName reaches a Gauge
 * object through that table, converting the argument before the put runs. The tests check the
 * written description, the type of the returned value and what the object holds after a good or a
 * refused put.
 */
#include "platform/dispatch.h"
#include "platform/dispatchdeclare.h"
#include "platform/dispatchdescription.h"
#include "platform/dispatchlookup.h"
#include "platform/errorinfo.h"
#include "platform/invokebyname.h"
#include "platform/unknown.h"
#include "platform/variant.h"

#include <gtest/gtest.h>

#include <string_view>
#include <vector>

namespace {

using namespace vx::com;

// A dual interface with one real-valued property, as unit factors are.
class IGauge : public IDispatchBase {
public:
    static constexpr Guid kIID{0x5A3C0002, 0x7B11, 0x4C62, {0x9E, 0x10, 0x2D, 0x44, 0x61, 0x0A, 0x3F, 0x02}};
    static constexpr std::wstring_view kName = L"IGauge";

    [[nodiscard]] virtual HRESULT get_Level(double* level) = 0;
    [[nodiscard]] virtual HRESULT put_Level(double level) = 0;

    // Being final, this gives classes that implement the interface the same table.
    const DispatchTable& GetDispatchTable() const final;
};

// Get and put share one DISPID, and the member kind tells them apart. The put's parameter has no
// name, so its description ends in a bare "[in] double".
constexpr DispatchMember kGaugeMembers[] = {
    PropGet<&IGauge::get_Level>(L"Level", 0x60020001, {Retval(L"pdLevel", kDouble)}, L"Get Level"),
    PropPut<&IGauge::put_Level>(L"Level", 0x60020001, {In(kDouble)}, L"Put Level"),
};
constexpr DispatchTable kGaugeTable = DeclareDispatchTable(IGauge::kName, IGauge::kIID, L"IGauge", kGaugeMembers);

const DispatchTable& IGauge::GetDispatchTable() const { return kGaugeTable; }

class Gauge : public RefCounted<IGauge> {
public:
    [[nodiscard]] HRESULT QueryInterface(const Guid& iid, void** out) override
    {
        *out = nullptr;
        // The output is already null at this point, so a refused interface leaves the caller with
        // no stale pointer.
        if (iid != IGauge::kIID && iid != kIID_IDispatch && iid != kIID_IUnknown) return E_NOINTERFACE;
        *out = static_cast<IGauge*>(this);
        // The caller receives a counted reference and has to release it.
        AddRef();
        return S_OK;
    }
    [[nodiscard]] HRESULT get_Level(double* level) override
    {
        *level = this->level;
        return S_OK;
    }
    [[nodiscard]] HRESULT put_Level(double level) override
    {
        // The parameter hides the field of the same name, hence the explicit this.
        this->level = level;
        return S_OK;
    }
    // The starting value has an exact binary form, so tests can compare it with plain equality.
    double level = 0.25;
};

TEST(DispatchDoubleTest, DescribesRealParametersAsDouble)
{
    const DispatchMember* get = nullptr;
    ASSERT_EQ(FindDispatchMember(kGaugeTable, L"Level", MemberKind::PropGet, get), S_OK);
    EXPECT_EQ(DescribeMember(*get),
              LR"([id(0x60020001), propget, helpstring("Get Level")] HRESULT Level([out, retval] double* pdLevel))");
    const DispatchMember* put = nullptr;
    ASSERT_EQ(FindDispatchMember(kGaugeTable, L"Level", MemberKind::PropPut, put), S_OK);
    EXPECT_EQ(DescribeMember(*put), LR"([id(0x60020001), propput, helpstring("Put Level")] HRESULT Level([in] double))");
}

TEST(DispatchDoubleTest, ReturnsTheRealAsR8)
{
    const ComPtr<Gauge> gauge = MakeRef<Gauge>();
    const InvokeResult reply = InvokeByName(*gauge, L"Level", MemberKind::PropGet, {});
    ASSERT_EQ(reply.hr, S_OK);
    ASSERT_EQ(reply.result.vt(), VT_R8);
    EXPECT_EQ(reply.result.r8(), 0.25);
}

// What is put, the expected outcome, and the level the gauge holds afterwards.
struct RealCase {
    const char* label;
    Variant arg;
    HRESULT hr;
    double stored;
};

// The value -1.5e60 is far outside the range of a float, so it survives only if the whole path
// keeps double precision.
TEST(DispatchDoubleTest, CoercesArgumentsToARealOrRefusesThem)
{
    const RealCase cases[] = {
        {"real", Variant::FromR8(-1.5e60), S_OK, -1.5e60},
        {"integer", Variant::FromI4(3), S_OK, 3.0},
        {"text", Variant::FromText(Bstr(L"0.0254")), S_OK, 0.0254},
        {"text not a number", Variant::FromText(Bstr(L"x")), DISP_E_TYPEMISMATCH, 0.25},
        {"null", Variant::Null(), DISP_E_TYPEMISMATCH, 0.25},
    };
    for (const RealCase& c : cases) {
        // A new gauge per case starts at 0.25, so finding 0.25 after a refusal shows that nothing
        // was stored.
        const ComPtr<Gauge> gauge = MakeRef<Gauge>();
        const std::vector<Variant> args{c.arg};
        const InvokeResult reply = InvokeByName(*gauge, L"Level", MemberKind::PropPut, args);
        EXPECT_EQ(reply.hr, c.hr) << c.label;
        EXPECT_EQ(gauge->level, c.stored) << c.label;
    }
}

} // namespace
