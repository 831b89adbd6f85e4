/*
 * Gives automation clients one entry point to the contents of a class store. The same four methods
 * are repeated for each kind of item, namely a count, a getter by position, a search by name and a
 * creator, so a change to the pattern of one group usually concerns the other six. Items come back
 * as interfaces through the last parameter, and the HRESULT tells whether the call worked.
 * Includes stand apart from this pattern: they are added by library and read back as arrays,
 * either the direct ones or all of them.
 */
#pragma once

#include "classstore/ibxrassociation.h"
#include "classstore/ibxrclass.h"
#include "platform/bstr.h"
#include "platform/dispatch.h"
#include "platform/guid.h"
#include "platform/hresult.h"
#include "platform/safearray.h"
#include "platform/variant.h"
#include "viewsunits/ibxrclassview.h"
#include "viewsunits/ibxrcompositeview.h"
#include "viewsunits/ibxrenumeration.h"
#include "viewsunits/ibxrquantitytype.h"
#include "viewsunits/ibxrunitset.h"

#include <cstdint>
#include <string_view>

// The dual interface of the class store for automation clients: the top-level
// items of seven kinds counted, listed by position (from 1, in name order),
// found by name and created, and the root library's includes.
class IBXRClassStore : public vx::com::IDispatchBase {
public:
    // {38000120-C110-4D6D-8299-BF19AB8AF9F5}
    static constexpr vx::com::Guid kIID{0x38000120, 0xC110, 0x4D6D, {0x82, 0x99, 0xBF, 0x19, 0xAB, 0x8A, 0xF9, 0xF5}};
    static constexpr std::wstring_view kName = L"IBXRClassStore";

    [[nodiscard]] virtual HRESULT AddInclude(const vx::com::Bstr& strLibrary) = 0;
    [[nodiscard]] virtual HRESULT get_ClassCount(std::int32_t* piCount) = 0;
    // With three classes the positions are 1 to 3. As they follow the names, a position is no
    // lasting handle: creating B between A and C can move C from 2 to 3, so a loop that also
    // creates items should hold on to names or interfaces and not to positions.
    [[nodiscard]] virtual HRESULT get_Class(std::int32_t iIndex, IBXRClass** ppClass) = 0;
    // The help text in the dispatch table promises nothing when no class has the name, so a caller
    // has to test the pointer as well as the HRESULT.
    [[nodiscard]] virtual HRESULT FindClass(const vx::com::Bstr& strClass, IBXRClass** ppClass) = 0;
    // vLibrary is a Variant so that automation clients can leave it out. Compiled callers have to
    // pass one all the same, as the C++ signature has no default.
    [[nodiscard]] virtual HRESULT CreateClass(const vx::com::Bstr& strClassName, const vx::com::Variant& vLibrary,
                                              IBXRClass** ppClass) = 0;
    [[nodiscard]] virtual HRESULT get_EnumerationCount(std::int32_t* piCount) = 0;
    [[nodiscard]] virtual HRESULT get_Enumeration(std::int32_t iIndex, IBXREnumeration** ppClass) = 0;
    [[nodiscard]] virtual HRESULT FindEnumeration(const vx::com::Bstr& strEnumeration,
                                                  IBXREnumeration** ppClass) = 0;
    [[nodiscard]] virtual HRESULT CreateEnumeration(const vx::com::Bstr& strEnumerationName,
                                                    const vx::com::Variant& vLibrary, IBXREnumeration** ppClass) = 0;
    [[nodiscard]] virtual HRESULT get_DirectIncludes(vx::com::SafeArrayPtr* pIncludes) = 0;
    // The table's help text gives the result in precedence order, so a caller that sorts the array
    // loses information.
    [[nodiscard]] virtual HRESULT get_AllIncludes(vx::com::SafeArrayPtr* pIncludes) = 0;
    [[nodiscard]] virtual HRESULT get_ClassViewCount(std::int32_t* piCount) = 0;
    [[nodiscard]] virtual HRESULT get_ClassView(std::int32_t iIndex, IBXRClassView** ppClass) = 0;
    [[nodiscard]] virtual HRESULT FindClassView(const vx::com::Bstr& strClass, IBXRClassView** ppClass) = 0;
    [[nodiscard]] virtual HRESULT CreateClassView(const vx::com::Bstr& strClassName, const vx::com::Variant& vLibrary,
                                                  IBXRClassView** ppClass) = 0;
    [[nodiscard]] virtual HRESULT get_CompositeViewCount(std::int32_t* piCount) = 0;
    [[nodiscard]] virtual HRESULT get_CompositeView(std::int32_t iIndex, IBXRCompositeView** ppClass) = 0;
    [[nodiscard]] virtual HRESULT FindCompositeView(const vx::com::Bstr& strClass, IBXRCompositeView** ppClass) = 0;
    // Takes the name of a class besides that of the view, and both are texts, so the compiler does
    // not notice when they are swapped.
    [[nodiscard]] virtual HRESULT CreateCompositeView(const vx::com::Bstr& strCompositeName,
                                                      const vx::com::Bstr& strClassName,
                                                      const vx::com::Variant& vLibrary,
                                                      IBXRCompositeView** ppClass) = 0;
    [[nodiscard]] virtual HRESULT get_AssociationCount(std::int32_t* piCount) = 0;
    [[nodiscard]] virtual HRESULT get_Association(std::int32_t iIndex, IBXRAssociation** ppAssoc) = 0;
    [[nodiscard]] virtual HRESULT FindAssociation(const vx::com::Bstr& strClass, IBXRAssociation** ppAssoc) = 0;
    // Five texts in a row, which the compiler cannot tell apart: the name, then the name and class
    // of role A, then the name and class of role B. The table entry repeats this order, so a
    // change has to be made in both places.
    [[nodiscard]] virtual HRESULT CreateAssociation(const vx::com::Bstr& strName, const vx::com::Bstr& strRoleAName,
                                                    const vx::com::Bstr& strRoleAClass,
                                                    const vx::com::Bstr& strRoleBName,
                                                    const vx::com::Bstr& strRoleBClass,
                                                    const vx::com::Variant& vLibrary, IBXRAssociation** ppAssoc) = 0;
    [[nodiscard]] virtual HRESULT get_QuantityTypeCount(std::int32_t* piCount) = 0;
    [[nodiscard]] virtual HRESULT get_QuantityType(std::int32_t iIndex, IBXRQuantityType** ppAssoc) = 0;
    [[nodiscard]] virtual HRESULT FindQuantityType(const vx::com::Bstr& strClass, IBXRQuantityType** ppAssoc) = 0;
    // vOptionalBaseType is optional although the type description does not
    // mark it so: a caller may leave it out.
    [[nodiscard]] virtual HRESULT CreateQuantityType(const vx::com::Bstr& strName,
                                                     const vx::com::Variant& vOptionalBaseType,
                                                     const vx::com::Variant& vLibrary, IBXRQuantityType** ppAssoc) = 0;
    [[nodiscard]] virtual HRESULT get_UnitSetCount(std::int32_t* piCount) = 0;
    [[nodiscard]] virtual HRESULT get_UnitSet(std::int32_t iIndex, IBXRUnitSet** ppUnitSet) = 0;
    [[nodiscard]] virtual HRESULT FindUnitSet(const vx::com::Bstr& strClass, IBXRUnitSet** ppUnitSet) = 0;
    [[nodiscard]] virtual HRESULT CreateUnitSet(const vx::com::Bstr& strName, const vx::com::Variant& vLibrary,
                                                IBXRUnitSet** ppUnitSet) = 0;

    // This is final, so an implementing class cannot put another table in its place and a number
    // means the same for every store.
    const vx::com::DispatchTable& GetDispatchTable() const final;

protected:
    ~IBXRClassStore() override = default;
};
