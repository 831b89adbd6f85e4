#pragma once

#include "classstore/cocsinstances.h"
#include "classstore/ibxrclassstore.h"
#include "classstore/ivxclassstore.h"
#include "globalinclude/ownedstringarray.h"
#include "globalinclude/vxcomexception.h"
#include "platform/bstr.h"
#include "platform/classinfo.h"
#include "platform/guid.h"
#include "platform/hresult.h"
#include "platform/safearray.h"
#include "platform/variant.h"

#include <cstdint>

class CVXClassStore;

// {38000220-C110-4D6D-8299-BF19AB8AF9F5}
constexpr vx::com::Guid CLSID_BXRClassStore{
    0x38000220, 0xC110, 0x4D6D, {0x82, 0x99, 0xBF, 0x19, 0xAB, 0x8A, 0xF9, 0xF5}};

// The automation face of a class store. Like an item's wrapper it holds its
// store without owning it: IBXRClassStore first, so that it is also the
// object's IUnknown and IDispatch, then class info, error info support and
// ivxClassStore. The store keeps it while the store lives and disconnects it
// when the store goes; from then on every member answers "This object has been
// disconnected". Items go out through their own hand-out, so one item always
// gives the same object.
class CoVXClassStore final : public IBXRClassStore,
                             public vx::com::IProvideClassInfo2Base,
                             public vx::com::ISupportErrorInfoBase,
                             public ivxClassStore,
                             private CoCSInstances {
public:
    static constexpr vx::com::ClassInfo kClassInfo{L"BXRClassStore", CLSID_BXRClassStore, IBXRClassStore::kIID};

    // A new object of the store, answering for iid into out with one
    // reference. E_OUTOFMEMORY "Out of memory creating a CS CoClass" when it
    // cannot be made, E_NOINTERFACE "Invalid interface requested from CS
    // CoClass" for an interface it lacks (nothing remains made).
    [[nodiscard]] static HRESULT CreateInstance(CVXClassStore* store, const vx::com::Guid& iid, void** out);

    [[nodiscard]] HRESULT QueryInterface(const vx::com::Guid& iid, void** out) override;
    std::uint32_t AddRef() override { return static_cast<std::uint32_t>(++refs_); }
    std::uint32_t Release() override;

    const vx::com::ClassInfo& GetClassInfo() const override { return kClassInfo; }
    [[nodiscard]] HRESULT InterfaceSupportsErrorInfo(const vx::com::Guid& iid) override
    {
        return iid == IBXRClassStore::kIID ? S_OK : S_FALSE;
    }

    void Disconnect() override { store_ = nullptr; }
    bool IsConnected() const override { return store_ != nullptr; }

    // Includes.
    [[nodiscard]] HRESULT AddInclude(const vx::com::Bstr& strLibrary) override;
    [[nodiscard]] HRESULT get_DirectIncludes(vx::com::SafeArrayPtr* pIncludes) override;
    [[nodiscard]] HRESULT get_AllIncludes(vx::com::SafeArrayPtr* pIncludes) override;

    // Counts, positions and finds of the seven kinds.
    [[nodiscard]] HRESULT get_ClassCount(std::int32_t* piCount) override;
    [[nodiscard]] HRESULT get_Class(std::int32_t iIndex, IBXRClass** ppClass) override;
    [[nodiscard]] HRESULT FindClass(const vx::com::Bstr& strClass, IBXRClass** ppClass) override;
    [[nodiscard]] HRESULT get_EnumerationCount(std::int32_t* piCount) override;
    [[nodiscard]] HRESULT get_Enumeration(std::int32_t iIndex, IBXREnumeration** ppClass) override;
    [[nodiscard]] HRESULT FindEnumeration(const vx::com::Bstr& strEnumeration, IBXREnumeration** ppClass) override;
    [[nodiscard]] HRESULT get_ClassViewCount(std::int32_t* piCount) override;
    [[nodiscard]] HRESULT get_ClassView(std::int32_t iIndex, IBXRClassView** ppClass) override;
    [[nodiscard]] HRESULT FindClassView(const vx::com::Bstr& strClass, IBXRClassView** ppClass) override;
    [[nodiscard]] HRESULT get_CompositeViewCount(std::int32_t* piCount) override;
    [[nodiscard]] HRESULT get_CompositeView(std::int32_t iIndex, IBXRCompositeView** ppClass) override;
    [[nodiscard]] HRESULT FindCompositeView(const vx::com::Bstr& strClass, IBXRCompositeView** ppClass) override;
    [[nodiscard]] HRESULT get_AssociationCount(std::int32_t* piCount) override;
    [[nodiscard]] HRESULT get_Association(std::int32_t iIndex, IBXRAssociation** ppAssoc) override;
    [[nodiscard]] HRESULT FindAssociation(const vx::com::Bstr& strClass, IBXRAssociation** ppAssoc) override;
    [[nodiscard]] HRESULT get_QuantityTypeCount(std::int32_t* piCount) override;
    [[nodiscard]] HRESULT get_QuantityType(std::int32_t iIndex, IBXRQuantityType** ppAssoc) override;
    [[nodiscard]] HRESULT FindQuantityType(const vx::com::Bstr& strClass, IBXRQuantityType** ppAssoc) override;
    [[nodiscard]] HRESULT get_UnitSetCount(std::int32_t* piCount) override;
    [[nodiscard]] HRESULT get_UnitSet(std::int32_t iIndex, IBXRUnitSet** ppUnitSet) override;
    [[nodiscard]] HRESULT FindUnitSet(const vx::com::Bstr& strClass, IBXRUnitSet** ppUnitSet) override;

    // New items. Every test comes before the item is made, so a refusal
    // changes nothing; only a failed hand-out leaves the new item in the store.
    [[nodiscard]] HRESULT CreateClass(const vx::com::Bstr& strClassName, const vx::com::Variant& vLibrary,
                                      IBXRClass** ppClass) override;
    [[nodiscard]] HRESULT CreateEnumeration(const vx::com::Bstr& strEnumerationName, const vx::com::Variant& vLibrary,
                                            IBXREnumeration** ppClass) override;
    // A class view whose merged "Disable" property is "True" takes the new
    // definition as one more of its own instead of refusing the name.
    [[nodiscard]] HRESULT CreateClassView(const vx::com::Bstr& strClassName, const vx::com::Variant& vLibrary,
                                          IBXRClassView** ppClass) override;
    [[nodiscard]] HRESULT CreateCompositeView(const vx::com::Bstr& strCompositeName, const vx::com::Bstr& strClassName,
                                              const vx::com::Variant& vLibrary, IBXRCompositeView** ppClass) override;
    [[nodiscard]] HRESULT CreateAssociation(const vx::com::Bstr& strName, const vx::com::Bstr& strRoleAName,
                                            const vx::com::Bstr& strRoleAClass, const vx::com::Bstr& strRoleBName,
                                            const vx::com::Bstr& strRoleBClass, const vx::com::Variant& vLibrary,
                                            IBXRAssociation** ppAssoc) override;
    [[nodiscard]] HRESULT CreateQuantityType(const vx::com::Bstr& strName, const vx::com::Variant& vOptionalBaseType,
                                             const vx::com::Variant& vLibrary, IBXRQuantityType** ppAssoc) override;
    [[nodiscard]] HRESULT CreateUnitSet(const vx::com::Bstr& strName, const vx::com::Variant& vLibrary,
                                        IBXRUnitSet** ppUnitSet) override;

private:
    CoVXClassStore() = default;
    ~CoVXClassStore() override = default;

    // The frame of every member: body(record) raises through the record,
    // whose result and error info the member answers with.
    template <class Body>
    [[nodiscard]] HRESULT Run(Body&& body)
    {
        VXComException record;
        return RunMethod(record, [&] { body(record); });
    }
    // The store, or the disconnect error raised through the record.
    CVXClassStore& Connected(VXComException& record) const;

    template <class Item>
    [[nodiscard]] HRESULT CountOf(std::int32_t* count);
    template <class Item, class IDual>
    [[nodiscard]] HRESULT ItemAt(std::int32_t index, IDual** out);
    template <class Item, class IDual>
    [[nodiscard]] HRESULT FindNamed(const vx::com::Bstr& name, IDual** out);
    // The texts that list gives as a new vector (lower bound 1).
    [[nodiscard]] HRESULT GetIncludes(vx::com::SafeArrayPtr* out, void (*list)(const CVXClassStore&, OwnedStringArray&));

    std::int32_t refs_ = 0;
    CVXClassStore* store_ = nullptr;
};
