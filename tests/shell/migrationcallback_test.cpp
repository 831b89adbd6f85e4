/*
 * Exercises the callback that a library document hands to a migration service, by calling it as
 * the service could. The fixture opens a copy of a stored project, has the document import a
 * mapping file with a fake service, and takes the callback that the fake kept. The tests ask it
 * for superclass names and attribute checks and compare return codes, out values and the thread's
 * error text. Opening and importing must come first, since the callback is handed over during the
 * import.
 */
#include "shell/documenttestsupport.h"

#include "shell/librarydocument.h"
#include "shell/vxbxrmigrationcb.h"
#include "classstore/loadfixture.h"
#include "import/migrationservice.h"
#include "platform/safearray.h"
#include "support/threaderror.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using namespace doctest;
using vx::com::Bstr;
using vx::com::ComPtr;

// A service that keeps the callbacks it is given, so that a test can ask
// through the one the document handed over.
class KeepingService final : public vx::com::RefCounted<IVXMigrationService> {
public:
    [[nodiscard]] HRESULT QueryInterface(const vx::com::Guid&, void** out) override
    {
        *out = nullptr;
        return E_NOINTERFACE;
    }
    [[nodiscard]] HRESULT SetCallback(IVXMigrationCB* callback) override
    {
        kept = ComPtr<IVXMigrationCB>(callback);
        return S_OK;
    }
    [[nodiscard]] HRESULT LoadMappingFiles(const Bstr&) override { return S_OK; }
    [[nodiscard]] HRESULT TranslateClass(const Bstr&, Bstr* newName) override
    {
        *newName = Bstr(L"");
        return S_OK;
    }
    [[nodiscard]] HRESULT TranslateRoute(const Bstr&, const Bstr&, Bstr* translated) override
    {
        *translated = Bstr(L"");
        return S_OK;
    }

    ComPtr<IVXMigrationCB> kept;
};

// Reads a one-dimensional array of variants into strings, in index order. The checks are EXPECT
// because GoogleTest's ASSERT macros return without a value, which a function with a result cannot
// do.
std::vector<std::wstring> Texts(const vx::com::SafeArray& array)
{
    std::vector<std::wstring> texts;
    std::int32_t lower = 0;
    std::int32_t upper = 0;
    EXPECT_EQ(array.GetLBound(1, lower), S_OK);
    EXPECT_EQ(array.GetUBound(1, upper), S_OK);
    // The upper bound is inclusive, so an empty array that starts at 1 has the upper bound 0 and
    // the loop does not run.
    for (std::int32_t i = lower; i <= upper; ++i) {
        vx::com::Variant element;
        EXPECT_EQ(array.GetElement({i}, element), S_OK);
        texts.emplace_back(element.text().View());
    }
    return texts;
}

// The document of the import_service store, whose callback the service got
// on the first load of mapping files. Pump's definitions name Equipment (root)
// and Equipment and Rotating (the include, which comes first); CentrifugalPump
// derives from Pump; the association PumpDrivenBy gives Pump the role Driver
// (class Motor, "n").
class MigrationCallbackAnswers : public ::testing::Test {
protected:
    void SetUp() override
    {
        document = std::make_unique<LibraryDocument>();
        document->GetClassStore().SetModulePath(set.ModulePath());
        ASSERT_TRUE(document->Open(set.WideFile("Project/Service.vxcl")));
        // Must be set before the import, or the document would not be given the fake service.
        document->SetMigrationServiceFactory([this](ComPtr<IVXMigrationService>& out) {
            out = service;
            return S_OK;
        });
        prompt.files = {set.WideFile("Mappings/LoadMappingFiles.txt")};
        ASSERT_EQ(document->ImportMigrationMappingFile(nullptr), S_OK);
        callback = service->kept;
        ASSERT_TRUE(callback);
    }

    vxtest::StoreFixtureCopy set{"import_service"};
    ScriptedPrompt prompt;
    CapturedErrors errors;
    CapturedLog log;
    // Declared before the document and the callback, so C++ destroys it after both: the callback
    // goes first, then the document, then this service, and the copied store last.
    ComPtr<KeepingService> service{new KeepingService()};
    std::unique_ptr<LibraryDocument> document;
    ComPtr<IVXMigrationCB> callback;
};

struct SuperClassCase {
    const char* name;
    const wchar_t* className;
    std::vector<std::wstring> expected;
};

// WithParamInterface adds only the parameter; TestWithParam would bring in a second Test base
// beside the fixture's.
class SuperClassAnswers : public MigrationCallbackAnswers, public ::testing::WithParamInterface<SuperClassCase> {};

// Names come definition by definition and duplicates stay: Pump gives Equipment and Rotating from
// the include, then Equipment again from the root. Lookup ignores case. A class without
// superclasses still gets an array, an empty one, whose lower bound is 1.
TEST_P(SuperClassAnswers, ListEveryDefinitionsNamesFromIndexOne)
{
    vx::com::SafeArrayPtr names;

    ASSERT_EQ(callback->get_SuperClasses(Bstr(GetParam().className), &names), S_OK) << vxtest::ThreadErrorDescription();

    ASSERT_TRUE(names);
    EXPECT_EQ(names->Dimensions(), 1u);
    EXPECT_EQ(names->ElementType(), vx::com::VT_VARIANT);
    std::int32_t lower = 0;
    ASSERT_EQ(names->GetLBound(1, lower), S_OK);
    EXPECT_EQ(lower, 1);
    EXPECT_EQ(Texts(*names), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Classes, SuperClassAnswers,
    ::testing::Values(SuperClassCase{"TwoDefinitions", L"Pump", {L"Equipment", L"Rotating", L"Equipment"}},
                      SuperClassCase{"IgnoringCase", L"pUMP", {L"Equipment", L"Rotating", L"Equipment"}},
                      SuperClassCase{"OneDefinition", L"CentrifugalPump", {L"Pump"}},
                      SuperClassCase{"NoSuperclasses", L"Equipment", {}}),
    [](const auto& info) { return std::string(info.param.name); });

// An unknown or empty class name is not an error: the call returns S_OK and leaves the caller's
// pointer alone. That tells it from a known class without superclasses, for which an empty array
// is stored.
TEST_F(MigrationCallbackAnswers, AnUnknownClassLeavesTheArrayAsItWas)
{
    vx::com::SafeArrayPtr names;
    ASSERT_EQ(vx::com::SafeArray::Create(vx::com::VT_VARIANT, {{2, 0}}, names), S_OK);
    const vx::com::SafeArray* before = names.get();

    EXPECT_EQ(callback->get_SuperClasses(Bstr(L"Nope"), &names), S_OK);
    EXPECT_EQ(callback->get_SuperClasses(Bstr(), &names), S_OK);

    EXPECT_EQ(names.get(), before);
}

struct ValidationCase {
    const char* name;
    const wchar_t* className;
    const wchar_t* attribute;
    const wchar_t* multiplicity;
    HRESULT result;
    bool valid;
    std::optional<Bstr> referenced;  // none: left as it was
    std::wstring error;
};

class ValidationAnswers : public MigrationCallbackAnswers, public ::testing::WithParamInterface<ValidationCase> {};

TEST_P(ValidationAnswers, FitTheMultiplicityAndNameTheReferencedClass)
{
    const ValidationCase& run = GetParam();
    // Starts as true, so a false in the rejected cases proves that the callback wrote it, also
    // when it returned E_FAIL.
    vx::com::VARIANT_BOOL valid = vx::com::VARIANT_TRUE;
    // A marker that differs from every expected class name, so an unwritten string can be told
    // from one set to empty, as for Weight.
    const Bstr untouched(L"untouched");
    Bstr referenced = untouched;

    const HRESULT hr = callback->ValidateAttribute(Bstr(run.className), Bstr(run.attribute), Bstr(run.multiplicity),
                                                   &valid, &referenced);

    EXPECT_EQ(hr, run.result);
    EXPECT_EQ(valid, run.valid ? vx::com::VARIANT_TRUE : vx::com::VARIANT_FALSE);
    EXPECT_EQ(referenced, run.referenced.value_or(untouched));
    if (Failed(hr)) {
        EXPECT_EQ(vxtest::ThreadErrorDescription(), run.error);
    }
}

// A multiplicity that does not fit gives E_FAIL with an error text; a class or attribute that is
// not found gives S_OK with false. Impeller takes 1 or an empty multiplicity and refuses n and
// 0..1, while Nozzles takes n and 0..2. The error quotes the multiplicity as passed and ends with
// the referenced class, which is empty for Weight. An attribute of a direct subclass counts as
// found: Volute is valid for Pump but not for Equipment, one level further up.
INSTANTIATE_TEST_SUITE_P(
    Attributes, ValidationAnswers,
    ::testing::Values(
        ValidationCase{"ManyForSingle", L"Pump", L"Impeller", L"n", E_FAIL, false, std::nullopt,
                       L"The multiplicity n passed for attribute Impeller is not valid for class Impeller"},
        ValidationCase{"OneForSingle", L"Pump", L"impeller", L"1", S_OK, true, Bstr(L"Impeller"), L""},
        ValidationCase{"NoMultiplicity", L"Pump", L"Impeller", L"", S_OK, true, Bstr(L"Impeller"), L""},
        ValidationCase{"ManyForMany", L"pump", L"Nozzles", L"n", S_OK, true, Bstr(L"Nozzle"), L""},
        ValidationCase{"OtherForMany", L"Pump", L"Nozzles", L"0..2", S_OK, true, Bstr(L"Nozzle"), L""},
        ValidationCase{"OtherForSingle", L"Pump", L"Impeller", L"0..1", E_FAIL, false, std::nullopt,
                       L"The multiplicity 0..1 passed for attribute Impeller is not valid for class Impeller"},
        ValidationCase{"InheritedWithoutClass", L"Pump", L"Weight", L"N", E_FAIL, false, std::nullopt,
                       L"The multiplicity N passed for attribute Weight is not valid for class "},
        ValidationCase{"InheritedOne", L"Pump", L"Weight", L"1", S_OK, true, Bstr(), L""},
        ValidationCase{"RoleAttribute", L"Pump", L"Driver", L"n", S_OK, true, Bstr(L"Motor"), L""},
        ValidationCase{"DirectSubclass", L"Pump", L"Volute", L"1", S_OK, true, Bstr(), L""},
        ValidationCase{"NotAGrandchild", L"Equipment", L"Volute", L"1", S_OK, false, std::nullopt, L""},
        ValidationCase{"UnknownAttribute", L"Pump", L"Casing", L"1", S_OK, false, std::nullopt, L""},
        ValidationCase{"UnknownClass", L"Nope", L"Impeller", L"1", S_OK, false, std::nullopt, L""}),
    [](const auto& info) { return std::string(info.param.name); });

// ValidateAttribute requires the validity pointer but not the class pointer: the call with both
// null is refused, the one with only the class null succeeds.
TEST_F(MigrationCallbackAnswers, NullOutPointers)
{
    EXPECT_EQ(callback->get_SuperClasses(Bstr(L"Pump"), nullptr), E_POINTER);
    EXPECT_EQ(vxtest::ThreadErrorDescription(), L"Invalid pointer passed to method VXBXRMigrationCB::get_SuperClasses");
    EXPECT_EQ(callback->ValidateAttribute(Bstr(L"Pump"), Bstr(L"Impeller"), Bstr(L"1"), nullptr, nullptr), E_POINTER);
    EXPECT_EQ(vxtest::ThreadErrorDescription(),
              L"Invalid pointer passed to method VXBXRMigrationCB::ValidateAttribute");

    // Starts as false, so the true below proves the write.
    vx::com::VARIANT_BOOL valid = vx::com::VARIANT_FALSE;
    EXPECT_EQ(callback->ValidateAttribute(Bstr(L"Pump"), Bstr(L"Impeller"), Bstr(L"1"), &valid, nullptr), S_OK)
        << "a null class pointer is not written";
    EXPECT_EQ(valid, vx::com::VARIANT_TRUE);
}

// The service keeps the callback past the document; once the document is gone
// the callback no longer reaches its store.
TEST_F(MigrationCallbackAnswers, AfterTheDocumentWentEveryAnswerIsUnexpected)
{
    // The fixture still holds the callback, so the calls below reach a live object whose document
    // is gone.
    document.reset();

    vx::com::SafeArrayPtr names;
    EXPECT_EQ(callback->get_SuperClasses(Bstr(L"Pump"), &names), E_UNEXPECTED);
    EXPECT_EQ(vxtest::ThreadErrorDescription(), L"The library document of the migration callback has been closed");
    EXPECT_FALSE(names);
    // Stays true here, whereas an unknown class sets it to false: after the document has gone
    // there is no verdict at all.
    vx::com::VARIANT_BOOL valid = vx::com::VARIANT_TRUE;
    EXPECT_EQ(callback->ValidateAttribute(Bstr(L"Pump"), Bstr(L"Impeller"), Bstr(L"1"), &valid, nullptr),
              E_UNEXPECTED);
    EXPECT_EQ(vxtest::ThreadErrorDescription(), L"The library document of the migration callback has been closed");
    EXPECT_EQ(valid, vx::com::VARIANT_TRUE) << "nothing is written";
}

} // namespace
