/*
 * Sets up a store with three plain classes for association tests and packs texts into array
 * variants for automation calls. A test calls Owns to get an association that has been through
 * PostCombine, then Wrap to reach it through its interface, while Role reads the definition
 * underneath. TextVector and TextMatrix build arguments, and ArrayShape turns an array result into
 * a flat list of strings, so that bounds and contents are compared in one step.
 */
#pragma once

#include "classstore/cocsassociation.h"
#include "classstore/csclassattribute_testsupport.h"
#include "objectmodel/guidsource.h"
#include "platform/safearray.h"
#include "platform/variant.h"
#include "support/dispatchcall.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

namespace vxtest {

// The association Owns between A (role 0, "Owner") and C (role 1, "Item") and
// its automation wrapper, held as a client holds it.
class AssociationWrapperTest : public ::testing::Test {
protected:
    AssociationWrapperTest() : guids(1000), guidScope(guids)
    {
        a = &s.PlainClass(L"A", 1);
        b = &s.PlainClass(L"B", 2);
        c = &s.PlainClass(L"C", 3);
    }

    CCSAssociation& Owns(COMVXClassLibrary& library)
    {
        CCSAssociation& owns = s.AddAssociation(s.AssociationDefinition(library, L"Owns", 5, L"A", L"C"));
        EXPECT_TRUE(owns.PostCombine(L"Owns"));
        return owns;
    }
    static vx::com::ComPtr<IBXRAssociation> Wrap(CCSAssociation& association)
    {
        IBXRAssociation* face = nullptr;
        EXPECT_EQ(association.GetInterface(&face), S_OK);
        return vx::com::ComPtr<IBXRAssociation>::Adopt(face);
    }
    COMRole& Role(const CCSAssociation& association, int index) const
    {
        // The index must be the position of an existing role. The cast would turn a negative one
        // into a huge subscript.
        return association.GetPrimaryDefinition()->Roles[static_cast<std::size_t>(index)];
    }

    // Members are built in this order and destroyed in reverse, so the GUID source and its scope
    // are in place before the store and outlast it.
    SequentialGuidSource guids;
    ScopedGuidSource guidScope;
    AttributeStore s;
    CCSClass* a = nullptr;
    CCSClass* b = nullptr;
    CCSClass* c = nullptr;
};

// A vector of texts with the lower bound given; a null pointer is a null text.
inline vx::com::Variant TextVector(std::initializer_list<const wchar_t*> texts, std::int32_t lowerBound = 1)
{
    vx::com::SafeArrayPtr vector;
    EXPECT_EQ(vx::com::SafeArray::Create(vx::com::VT_VARIANT,
                                         {{static_cast<std::uint32_t>(texts.size()), lowerBound}}, vector),
              S_OK);
    std::int32_t index = lowerBound;
    for (const wchar_t* text : texts) {
        // The index starts at the lower bound, not at zero: three texts with the default bound go
        // to 1, 2 and 3.
        EXPECT_EQ(vector->PutElement({index++}, vx::com::Variant::FromText(vx::com::Bstr(text))), S_OK);
    }
    return vx::com::Variant::FromArray(std::move(vector));
}

// A matrix of rows x columns texts filled column by column from the list.
inline vx::com::Variant TextMatrix(std::uint32_t rows, std::uint32_t columns, std::int32_t lowerBound,
                                   std::initializer_list<const wchar_t*> texts)
{
    vx::com::SafeArrayPtr matrix;
    EXPECT_EQ(vx::com::SafeArray::Create(vx::com::VT_VARIANT, {{rows, lowerBound}, {columns, lowerBound}}, matrix),
              S_OK);
    std::uint32_t k = 0;
    for (const wchar_t* text : texts) {
        // With 2 rows, 3 columns and lower bound 1, k = 3 goes to row 3 % 2 + 1 = 2 and column 3 /
        // 2 + 1 = 2. The list must not hold more than rows x columns texts, and rows must not be
        // zero if it holds one.
        const auto row = static_cast<std::int32_t>(k % rows) + lowerBound;
        const auto column = static_cast<std::int32_t>(k / rows) + lowerBound;
        EXPECT_EQ(matrix->PutElement({row, column}, vx::com::Variant::FromText(vx::com::Bstr(text))), S_OK);
        ++k;
    }
    return vx::com::Variant::FromArray(std::move(matrix));
}

// Each dimension as "count@lower bound", then the elements as texts in
// storage order (first index fastest); "(null)" for a null text.
inline std::vector<std::wstring> ArrayShape(const vx::com::Variant& value)
{
    std::vector<std::wstring> shape;
    const vx::com::SafeArray* array = value.array();
    if (array == nullptr) return {L"(no array)"};
    std::vector<vx::com::SafeArrayBound> bounds;
    // Dimensions are numbered from 1 here, unlike the zero-based bounds vector.
    for (std::uint32_t d = 1; d <= array->Dimensions(); ++d) {
        vx::com::SafeArrayBound bound;
        EXPECT_EQ(array->GetBound(d, bound), S_OK);
        bounds.push_back(bound);
        shape.push_back(std::to_wstring(bound.count) + L"@" + std::to_wstring(bound.lowerBound));
    }
    std::uint32_t total = 1;
    // One empty dimension makes the product zero, so the loop below reads no element and never
    // divides by a zero count.
    for (const auto& bound : bounds) total *= bound.count;
    for (std::uint32_t k = 0; k < total; ++k) {
        std::vector<std::int32_t> indexes;
        // Splits k into one index per dimension. With counts 2 and 3 and lower bounds 1, k = 3
        // gives 3 % 2 + 1 = 2, leaves 1, then gives 1 % 3 + 1 = 2.
        std::uint32_t rest = k;
        for (const auto& bound : bounds) {
            indexes.push_back(static_cast<std::int32_t>(rest % bound.count) + bound.lowerBound);
            rest /= bound.count;
        }
        vx::com::Variant element;
        EXPECT_EQ(array->GetElement(indexes, element), S_OK);
        shape.push_back(element.text().IsNull() ? L"(null)" : std::wstring(element.text().View()));
    }
    return shape;
}

} // namespace vxtest
