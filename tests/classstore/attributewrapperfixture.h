#pragma once

#include "classstore/associationwrapperfixture.h"
#include "classstore/cocsattribute.h"

#include <gtest/gtest.h>

#include <string>

namespace vxtest {

// Pump, defined in the root library, with the own attributes Flow (Real,
// quantity type VolumeFlow), Note (no type) and Drive (Object of class A);
// Valve, defined only in the compiled store, with Size (String); and the
// association Owns, whose role 0 shows in C as the role attribute Owner.
class AttributeWrapperTest : public AssociationWrapperTest {
protected:
    AttributeWrapperTest() : owns(Owns(s.Root()))
    {
        COMClass& pumpDefinition = AttributeStore::ClassDefinition(s.Root(), L"Pump", 10);
        COMAttribute& flowDefinition = AttributeStore::Attribute(pumpDefinition, L"Flow", 11);
        flowDefinition.Type = AttributeTypeReal;
        flowDefinition.QuantityType.Assign(L"VolumeFlow");
        flowDefinition.Multiplicity.Assign(L"1");
        AttributeStore::Attribute(pumpDefinition, L"Note", 12);
        COMAttribute& driveDefinition = AttributeStore::Attribute(pumpDefinition, L"Drive", 13);
        driveDefinition.Type = AttributeTypeObject;
        driveDefinition.ClassName.Assign(L"A");
        pump = &s.Combine({&pumpDefinition});

        COMClass& valveDefinition = AttributeStore::ClassDefinition(*s.base, L"Valve", 20);
        AttributeStore::Attribute(valveDefinition, L"Size", 21).Type = AttributeTypeString;
        valve = &s.Combine({&valveDefinition});

        owner = c->FindAttribute(L"Owner", true);
        EXPECT_NE(owner, nullptr);
        s.Root().SetModified(false);
        s.base->SetModified(false);
    }

    CCSClassAttribute& Own(const wchar_t* name) const
    {
        CCSClassAttribute* attribute = pump->FindAttribute(name, true);
        if (attribute == nullptr) attribute = valve->FindAttribute(name, true);
        EXPECT_NE(attribute, nullptr);
        return *attribute;
    }
    static vx::com::ComPtr<IBXRClassAttribute> WrapAttribute(CCSClassAttribute& attribute)
    {
        IBXRClassAttribute* face = nullptr;
        EXPECT_EQ(attribute.GetInterface(&face), S_OK);
        return vx::com::ComPtr<IBXRClassAttribute>::Adopt(face);
    }

    CCSAssociation& owns;
    CCSClass* pump = nullptr;
    CCSClass* valve = nullptr;
    CCSClassAttribute* owner = nullptr;
};

// A text result as the client sees it; "(null)" for a null text.
inline std::wstring ReplyText(const DispatchReply& reply)
{
    if (reply.result.vt() != vx::com::VT_BSTR) return L"(not a text)";
    return reply.result.text().IsNull() ? L"(null)" : std::wstring(reply.result.text().View());
}

} // namespace vxtest
