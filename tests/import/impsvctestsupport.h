/*
 * Supplies migration callbacks for tests and converts between text vectors and the arrays those
 * callbacks return. TableCallback answers from a map the test fills, records the questions and can
 * be made to fail. StoreCallback passes the same questions to the Answer functions over a real
 * class store. A test can thus check either what a service asks or how it behaves with real
 * classes.
 */
#pragma once

#include "classstore/vxclassstore.h"
#include "globalinclude/vxcomexception.h"
#include "import/migrationqueries.h"
#include "import/migrationservice.h"
#include "platform/safearray.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace vxtest {

// The texts of a one-dimensional array of VARIANT texts, in index order.
inline std::vector<std::wstring> ArrayTexts(const vx::com::SafeArray& array)
{
    std::vector<std::wstring> texts;
    std::int32_t lower = 0;
    std::int32_t upper = -1;
    // Unreadable bounds give an empty result; an element that fails later ends the loop with the
    // texts read so far.
    if (Failed(array.GetLBound(1, lower)) || Failed(array.GetUBound(1, upper))) return texts;
    for (std::int32_t i = lower; i <= upper; ++i) {
        vx::com::Variant element;
        if (Failed(array.GetElement({i}, element))) return texts;
        texts.emplace_back(element.text().View());
    }
    return texts;
}

// Returns null if the array cannot be created or filled. An empty vector asks for an array of no
// elements, which is different from null.
inline vx::com::SafeArrayPtr TextArray(const std::vector<std::wstring>& texts)
{
    vx::com::SafeArrayPtr array;
    // The pair is element count and lower bound, so indices start at 1: two texts go to 1 and 2.
    // The loop below adds 1 to its zero-based index for this reason.
    if (Failed(vx::com::SafeArray::Create(vx::com::VT_VARIANT, {{static_cast<std::uint32_t>(texts.size()), 1}}, array)))
        return nullptr;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        if (Failed(array->PutElement({static_cast<std::int32_t>(i + 1)}, vx::com::Variant::FromText(texts[i]))))
            return nullptr;
    }
    return array;
}

// A callback that answers superclasses from a table of its own and records
// every class it is asked about; it can be told to fail.
class TableCallback final : public vx::com::RefCounted<IVXMigrationCB> {
public:
    // Refuses every interface, IUnknown included, so a test must pass the callback on as the
    // IVXMigrationCB it already is.
    [[nodiscard]] HRESULT QueryInterface(const vx::com::Guid&, void** out) override
    {
        *out = nullptr;
        return E_NOINTERFACE;
    }
    [[nodiscard]] HRESULT get_SuperClasses(const vx::com::Bstr& className, vx::com::SafeArrayPtr* names) override
    {
        // Recorded before the failure test, so a question that fails is in the list too.
        asked.emplace_back(className.View());
        if (Failed(failure)) {
            // The record attaches a text to the failure code, which gives callers a message to
            // pass on.
            VXComException record;
            record.SetErrorFormat(failure, L"The working store is gone");
            return record.GetResult();
        }
        const auto found = superclasses.find(std::wstring(className.View()));
        // A class not in the table still succeeds and leaves *names as the caller had it. The
        // lookup minds case, unlike a class store's.
        if (found != superclasses.end()) *names = TextArray(found->second);
        return S_OK;
    }
    [[nodiscard]] HRESULT ValidateAttribute(const vx::com::Bstr&, const vx::com::Bstr&, const vx::com::Bstr&,
                                            vx::com::VARIANT_BOOL*, vx::com::Bstr*) override
    {
        // Only counted: the outputs stay unwritten and the call always fails.
        ++validations;
        return E_NOTIMPL;
    }

    std::map<std::wstring, std::vector<std::wstring>> superclasses;
    std::vector<std::wstring> asked;
    // Any failing code set here makes every later get_SuperClasses call fail until it is set back
    // to S_OK.
    HRESULT failure = S_OK;
    int validations = 0;
};

// A callback over a class store, answering as the document's callback does.
class StoreCallback final : public vx::com::RefCounted<IVXMigrationCB> {
public:
    explicit StoreCallback(const CVXClassStore& store) : store_(store) {}

    [[nodiscard]] HRESULT QueryInterface(const vx::com::Guid&, void** out) override
    {
        *out = nullptr;
        return E_NOINTERFACE;
    }
    [[nodiscard]] HRESULT get_SuperClasses(const vx::com::Bstr& className, vx::com::SafeArrayPtr* names) override
    {
        // The record is made outside the lambda because RunMethod and the answering function both
        // work on it.
        VXComException record;
        return RunMethod(record, [&] { AnswerSuperClasses(record, store_, className, names); });
    }
    [[nodiscard]] HRESULT ValidateAttribute(const vx::com::Bstr& className, const vx::com::Bstr& attributeName,
                                            const vx::com::Bstr& multiplicity, vx::com::VARIANT_BOOL* valid,
                                            vx::com::Bstr* referencedClass) override
    {
        VXComException record;
        return RunMethod(record, [&] {
            AnswerValidateAttribute(record, store_, className, attributeName, multiplicity, valid, referencedClass);
        });
    }

private:
    // Held by reference: the store must outlive the last reference to this counted object, not
    // just the test's own pointer.
    const CVXClassStore& store_;
};

} // namespace vxtest
