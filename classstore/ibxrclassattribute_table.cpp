/*
 * Gives automation clients late-bound access to an attribute of a class, by listing the
 * interface's methods with their numbers and parameter types and returning the list as one
 * constant table. Most traits of an attribute travel as text; the exceptions are the arrays, the
 * association flag, and the association with its role number. The list is evaluated by the
 * compiler, so no set-up has to run before the first call.
 */
#include "classstore/ibxrclassattribute.h"

#include "platform/dispatchdeclare.h"

namespace ibxrclassattribute_dispatch {

using namespace vx::com;
using I = IBXRClassAttribute;

// The parameters of an entry have to stand in the order of the C++ method. In a setter the new
// value comes last and has no name; for CustomProperty that gives key, then value. Association is
// a getter with two results: the caller passes a variable for lMyRole and takes the interface as
// the property's value. kSafeArrayOfVariant says nothing about shape or contents, so the help
// texts carry that: Disciplines is a vector of strings, CustomProperties a 2xN matrix, where three
// properties make six cells. Numbers go from 09 straight to 10 in hexadecimal, leaving out 0A to
// 0F.
constexpr DispatchMember kMembers[] = {
    PropPut<&I::put_Name>(L"Name", 0x60020001, {In(kBSTR)}, L"Put Name"),
    PropGet<&I::get_Name>(L"Name", 0x60020001, {Retval(L"pbstrName", kBSTR)}, L"Get Name"),
    PropPut<&I::put_Multiplicity>(L"Multiplicity", 0x60020002, {In(kBSTR)}, L"Put Multiplicity"),
    PropGet<&I::get_Multiplicity>(L"Multiplicity", 0x60020002, {Retval(L"pbstrMultiplicity", kBSTR)},
                                  L"Get Multiplicity"),
    PropPut<&I::put_Type>(L"Type", 0x60020003, {In(kBSTR)}, L"Put Type"),
    PropGet<&I::get_Type>(L"Type", 0x60020003, {Retval(L"pbstrType", kBSTR)}, L"Get Type"),
    PropPut<&I::put_CaseFixed>(L"CaseFixed", 0x60020004, {In(kBSTR)}, L"Put CaseFixed"),
    PropGet<&I::get_CaseFixed>(L"CaseFixed", 0x60020004, {Retval(L"pbstrCaseFixed", kBSTR)}, L"Get CaseFixed"),
    PropPut<&I::put_CloneFixed>(L"CloneFixed", 0x60020005, {In(kBSTR)}, L"Put CloneFixed"),
    PropGet<&I::get_CloneFixed>(L"CloneFixed", 0x60020005, {Retval(L"pbstrCloneFixed", kBSTR)}, L"Get CloneFixed"),
    PropPut<&I::put_DefaultFixed>(L"DefaultFixed", 0x60020006, {In(kBSTR)}, L"Put DefaultFixed"),
    PropGet<&I::get_DefaultFixed>(L"DefaultFixed", 0x60020006, {Retval(L"pbstrDefaultFixed", kBSTR)},
                                  L"Get DefaultFixed"),
    PropPut<&I::put_DisplayName>(L"DisplayName", 0x60020007, {In(kBSTR)}, L"Put DisplayName"),
    PropGet<&I::get_DisplayName>(L"DisplayName", 0x60020007, {Retval(L"pbstrDisplayName", kBSTR)},
                                 L"Get DisplayName"),
    PropPut<&I::put_Description>(L"Description", 0x60020008, {In(kBSTR)}, L"Put Description"),
    PropGet<&I::get_Description>(L"Description", 0x60020008, {Retval(L"pbstrDescription", kBSTR)},
                                 L"Get Description"),
    PropPut<&I::put_CategoryName>(L"CategoryName", 0x60020009, {In(kBSTR)}, L"Put CategoryName"),
    PropGet<&I::get_CategoryName>(L"CategoryName", 0x60020009, {Retval(L"pbstrCategoryName", kBSTR)},
                                  L"Get CategoryName"),
    PropPut<&I::put_DefaultValue>(L"DefaultValue", 0x60020010, {In(kBSTR)}, L"Put DefaultValue"),
    PropGet<&I::get_DefaultValue>(L"DefaultValue", 0x60020010, {Retval(L"pbstrDefaultValue", kBSTR)},
                                  L"Get DefaultValue"),
    PropPut<&I::put_Disciplines>(L"Disciplines", 0x60020011, {In(kSafeArrayOfVariant)},
                                 L"Set Disciplines (a vector of strings)"),
    PropGet<&I::get_Disciplines>(L"Disciplines", 0x60020011, {Retval(L"pDisciplines", kSafeArrayOfVariant)},
                                 L"Get Disciplines (a vector of strings)"),
    PropPut<&I::put_ClassName>(L"ClassName", 0x60020012, {In(kBSTR)}, L"Put ClassName"),
    PropGet<&I::get_ClassName>(L"ClassName", 0x60020012, {Retval(L"pbstrClassName", kBSTR)}, L"Get ClassName"),
    PropPut<&I::put_EnumName>(L"EnumName", 0x60020013, {In(kBSTR)}, L"Put EnumName"),
    PropGet<&I::get_EnumName>(L"EnumName", 0x60020013, {Retval(L"pbstrEnumName", kBSTR)}, L"Get EnumName"),
    PropPut<&I::put_QuantityType>(L"QuantityType", 0x60020014, {In(kBSTR)}, L"Put QuantityType"),
    PropGet<&I::get_QuantityType>(L"QuantityType", 0x60020014, {Retval(L"pbstrQuantityType", kBSTR)},
                                  L"Get QuantityType"),
    PropGet<&I::get_CustomProperty>(L"CustomProperty", 0x60020015, {In(L"Key", kBSTR), Retval(L"strVal", kBSTR)},
                                    L"Get a Custom Property"),
    PropPut<&I::put_CustomProperty>(L"CustomProperty", 0x60020015, {In(L"Key", kBSTR), In(kBSTR)},
                                    L"Set a Custom Property"),
    PropGet<&I::get_CustomProperties>(L"CustomProperties", 0x60020016,
                                      {Retval(L"Properties", kSafeArrayOfVariant)},
                                      L"Get all Custom Properties (value will be a 2xN matrix of string pairs)"),
    PropPut<&I::put_CustomProperties>(L"CustomProperties", 0x60020016, {In(kSafeArrayOfVariant)},
                                      L"Replace Custom Properties (value should be a 2xN matrix of string pairs)"),
    PropGet<&I::get_IsAssociation>(L"IsAssociation", 0x60020017, {Retval(L"IsAssociation", kVariantBool)},
                                   L"Is attribute an association"),
    PropGet<&I::get_Association>(L"Association", 0x60020018,
                                 {Out(L"lMyRole", kLong), Retval(L"pAssociation", InterfaceOf<IBXRAssociation>)},
                                 L"Get Association"),
    Method<&I::AttributeUsage>(L"AttributeUsage", 0x60020119, {Retval(L"pAttributes", kSafeArrayOfVariant)},
                               L"Attribute Usage"),
};

// Has to follow kMembers, since its initialiser is evaluated from that list. IsAssociation and
// Association are listed with getters only, so a late-bound client can read them but cannot turn
// an attribute into an association by setting them.
constexpr DispatchTable kTable = DeclareDispatchTable(I::kName, I::kIID, L"IBXRClassAttribute Interface", kMembers);

} // namespace ibxrclassattribute_dispatch

// Defined here rather than inline in the interface, so a changed entry means compiling this unit
// alone.
const vx::com::DispatchTable& IBXRClassAttribute::GetDispatchTable() const { return ibxrclassattribute_dispatch::kTable; }
