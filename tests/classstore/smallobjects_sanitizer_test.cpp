#include "classstore/csclassattribute.h"
#include "globalinclude/ownedstring.h"
#include "objectmodel/omattribute.h"
#include "platform/addresssanitizer.h"
#include "support/leakcheck.h"
#include "support/scoped_env.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <memory>
#include <string>

// The model's small objects under AddressSanitizer: a use after free and a leak
// of one are reported as of any heap object.
namespace {

void ReadFirstByte(const void* object) { (void)*static_cast<const volatile unsigned char*>(object); }

// Deletes an object and makes another of its class, which a pool of blocks
// would place where the first one was, then reads the deleted one.
template <class T>
void ReadAfterReuse()
{
    T* const freed = new T(nullptr);
    delete freed;
    const std::unique_ptr<T> reused(new T(nullptr));
    ReadFirstByte(freed);
}

void ReadTextAfterReuse()
{
    OwnedString text(L"freed text");
    const wchar_t* const freed = text.c_str();
    text = OwnedString();
    const OwnedString reused(L"other text");
    ReadFirstByte(freed);
}

struct UseAfterFreeCase {
    const char* kind;
    void (*readAfterReuse)();
};

TEST(SmallObjectDeathTest, AUseAfterFreeIsReportedThoughAnotherObjectTookTheMemory)
{
    if (!vx::kAddressSanitizer) GTEST_SKIP() << "needs AddressSanitizer";
    const UseAfterFreeCase cases[] = {
        {"attribute definition", &ReadAfterReuse<COMAttribute>},
        {"class attribute", &ReadAfterReuse<CCSClassAttribute>},
        {"text", &ReadTextAfterReuse},
    };
    for (const UseAfterFreeCase& c : cases) {
        SCOPED_TRACE(c.kind);
        EXPECT_DEATH(c.readAfterReuse(), "heap-use-after-free");
    }
}

// The name is all the definition holds, so the text is the one indirect leak.
void LeakNamedAttributeDefinition() { (new COMAttribute(nullptr))->Name.Assign(L"Leaked"); }

// The list of names leaks with the definition.
void LeakAttributeDefinitionWithDisciplines() { (new COMAttribute(nullptr))->DisciplineNames.Add(L"Piping"); }

// The class attribute keeps its definition's name, which leaks with it.
void LeakClassAttribute()
{
    COMAttribute definition(nullptr);
    definition.Name.Assign(L"Leaked");
    (new CCSClassAttribute(nullptr))->AddDefinition(definition);
}

struct LeakCase {
    const char* kind;
    void (*leak)();
    std::size_t objectSize;
};

TEST(SmallObjectDeathTest, ALeakedObjectIsReportedWithWhatItHolds)
{
    if (!vx::kAddressSanitizer) GTEST_SKIP() << "needs AddressSanitizer";
    const vxtest::ScopedEnv options("ASAN_OPTIONS", vxtest::SanitizerOptionsDetectingLeaks().c_str());
    const LeakCase cases[] = {
        {"attribute definition with a name", &LeakNamedAttributeDefinition, sizeof(COMAttribute)},
        {"attribute definition with disciplines", &LeakAttributeDefinitionWithDisciplines, sizeof(COMAttribute)},
        {"class attribute", &LeakClassAttribute, sizeof(CCSClassAttribute)},
    };
    for (const LeakCase& c : cases) {
        SCOPED_TRACE(c.kind);
        const std::string report = "Direct leak of " + std::to_string(c.objectSize) + " byte.*Indirect leak of";
        EXPECT_EXIT(vxtest::ExitAfterLeakCheck(c.leak), testing::ExitedWithCode(1), report);
    }
}

}  // namespace
