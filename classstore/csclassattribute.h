#pragma once

#include "classstore/csitemt.h"
#include "globalinclude/locationobject.h"
#include "globalinclude/ownedstringarray.h"
#include "objectmodel/omattribute.h"
#include "platform/guid.h"
#include "platform/smallblockobject.h"

#include <cstdint>
#include <memory>
#include <vector>

class CCSAssociation;
class CCSClass;
class COMRole;
class CUsageInfo;
class CVXClassStore;

// The merged attribute of a class. An own attribute stands over the attribute
// definitions that the class's definitions hold. A role attribute has no
// definitions: it stands for one role of an association, in the class named by
// the other role, and reads and writes that role of the association's primary
// definition.
//
// Where the two kinds differ, the role attribute's answer is given first in the
// comments below. Own values come from the PRIMARY definition, from the last
// definition that has one ("last non-empty"), or are written to the EDITABLE
// definition, which is made as an extension where the attribute has none.
class CCSClassAttribute final : public CCSItemT<CCSClassAttribute, COMAttribute>,
                                public vx::SmallBlockObject {
public:
    // The columns of the class form, used as the index of an attribute's location.
    enum FormColumn : std::int32_t {
        ColumnName = 0,
        ColumnSource = 1,
        ColumnDisplayName = 2,
        ColumnDescription = 3,
        ColumnCategory = 4,
        ColumnDisciplines = 5,
        ColumnType = 6,
        ColumnMultiplicity = 7,
        ColumnDefaultValue = 8,
        ColumnDefaultFixed = 9,
        ColumnQuantityType = 10,
        ColumnCaseFixed = 11,
        ColumnCloneFixed = 12,
    };

    // An own attribute of the class.
    explicit CCSClassAttribute(CCSClass* ownerClass);
    // The role attribute of role 0 or 1 of the association; it takes the role's
    // Name and GUID as they are now.
    CCSClassAttribute(CCSAssociation* association, std::int32_t roleIndex);

    CSItemType GetType() const override { return ItemAttribute; }
    // The automation wrapper, made on the first request for one.
    [[nodiscard]] HRESULT CreateCoObject(vx::com::ComPtr<ivxCSItem>& out);
    // A role attribute answers the current Name of its role.
    const wchar_t* GetName() const override;
    const OwnedString& GetNameString() const;
    // A role attribute keeps the GUID its role had when it was made.
    const vx::com::Guid& GetGUID() const;

    // Appends the definition. A primary gives the attribute its name, and one of
    // type Object is made case-fixed and not clone-fixed, in the definition
    // itself and without marking its library.
    void AddDefinition(COMAttribute& definition);

    CCSClass* GetOwnerClass() const { return ownerClass_; }
    CCSAssociation* GetAssociation() const { return role_ != nullptr ? role_->association : nullptr; }
    std::int32_t GetRoleIndex() const { return role_ != nullptr ? role_->roleIndex : 0; }
    bool IsRoleAttribute() const { return GetAssociation() != nullptr; }
    // The combine clears the link of every attribute and links the role
    // attributes of the associations that still exist again.
    void SetAssociation(CCSAssociation* association);

    // The store of the owning class, or of the association for a role attribute.
    CVXClassStore* GetClassStore() const;
    // An empty extension of the primary in the class's editable definition for
    // the target library; null when the class has none there.
    COMAttribute* CreateExtension(const COMAttribute& primary, COMVXClassLibrary& target);
    // Checks the attribute against the owning class's whole attribute list
    // (own, role and inherited), which the class gathers once for all its
    // attributes: gathering it per attribute made the check grow with its square.
    // Only the attributes of the attribute's name count, so the class may hand
    // over just those, in the order of the list.
    void Check(class CReportInfo& list, bool showWarnings, const COMVXClassLibrary* library, bool force,
               const std::vector<CCSClassAttribute*>& classAttributes) const;
    void CheckType(class CReportInfo& list, bool showWarnings) const;
    void CheckDefaultValue(class CReportInfo& list, bool showWarnings) const;
    void CheckOverrides(class CReportInfo& list, bool showWarnings,
                        const std::vector<CCSClassAttribute*>& classAttributes) const;
    void CompileXML(class CheckedXMLWriter& writer);
    // The first definition that the library holds, or null.
    COMAttribute* FindDefinitionInLibrary(const COMVXClassLibrary* library) const;

    // Effective values; getters never make anything. Without a primary the
    // primary's texts are null and the type is 0.
    // Role: Object (6). Own: the primary's Type.
    AttributeType GetDataType() const;
    // Role: the role's. Own: the primary's.
    const wchar_t* GetMultiplicity() const;
    // Unless the multiplicity is "n" in either case; none counts as single.
    bool IsSingleValued() const;
    // Role: null. Own: last non-empty.
    const wchar_t* GetDefaultValue() const;
    // Role: false. Own: the primary's flag.
    bool IsDefaultFixed() const;
    // Role: false. Own: the last definition with the flag set decides.
    bool IsCaseFixed() const;
    bool IsCloneFixed() const;
    // Role: the role's ClassName. Own: the primary's.
    const wchar_t* GetClassName() const;
    // Role: null. Own: the primary's.
    const wchar_t* GetEnumName() const;
    // Role: null. Own: last non-empty.
    const wchar_t* GetQuantityTypeName() const;
    // Role: the association's disciplines. Own: the list of the last definition
    // that has names. The output is emptied first.
    void GetDisciplines(OwnedStringArray& out) const;
    // Role: the role's. Own: last non-empty.
    const wchar_t* GetDisplayName() const;
    // Role: null. Own: last non-empty.
    const wchar_t* GetOwnDisplayName() const;
    // Role: the role's. Own: last non-empty.
    const wchar_t* GetDescription() const;
    // The class of the store named by GetClassName(), or null.
    CCSClass* GetTypeClass() const;
    // Kind Attribute, the class that shows the attribute, the attribute's name
    // and the column of the class form given.
    CLocationObject GetLocation(std::int32_t column) const;

    // Role: false. Own: no definition lies in a library that may not be edited.
    bool AreAllDefinitionsWritable() const;
    // Role: false. Own: an edit could be stored.
    bool IsEditable() const;

    // Setters. "Refused", with the reason on the thread, covers a role
    // attribute for the values a role does not have and an own attribute with
    // nothing that can take the edit.
    // Own: the item and every definition, only when all of them may be edited;
    // neither checked against the other attributes nor trimmed.
    EditResult SetName(const wchar_t* name);
    // Empty or null gives "1". Compared without regard to case with the role's
    // (written through the association) or the primary's multiplicity.
    EditResult SetMultiplicity(const wchar_t* text);
    // Role: moves the role to that class (SetRoleClassName). Own: the primary;
    // a new non-empty name makes it an Object that is case-fixed and not
    // clone-fixed, an empty one only clears the name.
    EditResult SetClassName(const wchar_t* name);
    // Own: the primary; a non-empty name makes it an Enumeration.
    EditResult SetEnumName(const wchar_t* name);
    // Own: compared without regard to case with the effective value, written
    // where it shows (CCSItemT's rule of last non-empty values); a non-empty
    // name makes the definition written Real.
    EditResult SetQuantityType(const wchar_t* name);
    // Own: the given definition, when its type differs. The class, enumeration
    // and quantity type names that the new type does not use are cleared.
    EditResult SetDataType(AttributeType type, COMAttribute* definition);
    // Own: untrimmed and without comparing, where it shows (CCSItemT's rule).
    EditResult SetDisplayName(const wchar_t* text);
    // Own: when the list differs from the effective one (names in order,
    // without regard to case), where it shows (CCSItemT's rule).
    EditResult SetDisciplines(const OwnedStringArray& names);
    // Own: trimmed and compared with regard to case with the effective
    // description, then the editable definition.
    EditResult SetLocalDescription(const wchar_t* text);
    // Role: the role's description, untrimmed. Own: SetLocalDescription.
    EditResult SetDescription(const wchar_t* text);
    // Role: the role's set. Own: the common rule of every item.
    EditResult SetCustomProperties(const StringPairMap& wanted);
    // Own: the case-fixed or clone-fixed flag (the member given) of the
    // editable definition, made when needed, written as set (fixed) or
    // cleared; unchanged when it holds that value or the definition is of type
    // Object, whose type decides both flags.
    EditResult SetFixedFlag(TriStateFlag COMAttribute::*flag, bool fixed);

    // Copies this attribute's values onto the target, the primary's GUID too
    // when copyGuid is set. Display name, category and flags are left alone on a
    // role attribute target.
    void CopyPropertiesTo(CCSClassAttribute& target, bool copyGuid) const;

    // After an item got a new name: the primary's reference to the old name (in
    // any case) takes the new one, with a log line. A primary in a compiled
    // class store keeps it, with a warning. Role attributes are left alone.
    void CorrectClassName(const wchar_t* oldName, const wchar_t* newName);
    void CorrectEnumerationName(const wchar_t* oldName, const wchar_t* newName);
    void CorrectQuantityTypeName(const wchar_t* oldName, const wchar_t* newName);

    // One usage when the primary refers to the named item; none for a role
    // attribute.
    void FindClassUsages(const wchar_t* className, CUsageInfo& usages) const;
    void FindEnumerationUsages(const wchar_t* enumerationName, CUsageInfo& usages) const;
    void FindQuantityTypeUsages(const wchar_t* quantityTypeName, CUsageInfo& usages) const;
    // The composite view attributes whose routes pass through this attribute,
    // view by view in index order; none for an attribute without a name.
    void FindRouteUsages(CUsageInfo& usages) const;

private:
    // Role i of the association's primary definition; null for an own attribute,
    // an association without primary or another index.
    COMRole* GetRole() const;
    // The own attribute's primary definition; null for a role attribute.
    COMAttribute* GetOwnPrimary() const { return IsRoleAttribute() ? nullptr : GetPrimaryDefinition(); }
    // The name of the class that shows the attribute; null when there is none.
    const wchar_t* GetShowingClassName() const;
    // After the class name of a definition may have changed: the owning class
    // files its references again.
    void FileOwnerReferences() const;
    // Writes the value into the primary's field, making the type first when the
    // value is set; the common step of the class and enumeration name setters.
    EditResult SetPrimaryReference(OwnedString COMAttribute::*field, const wchar_t* name, AttributeType type);
    void CopyFlagsTo(CCSClassAttribute& target) const;
    void CopyReferenceTo(CCSClassAttribute& target) const;
    void CorrectReference(OwnedString COMAttribute::*field, const wchar_t* oldName, const wchar_t* newName,
                          const wchar_t* warning, const wchar_t* progress);
    void AddUsage(OwnedString COMAttribute::*field, const wchar_t* name, const wchar_t* text, std::int32_t column,
                  CUsageInfo& usages) const;

    // The link of an attribute to a role. A store holds own attributes by the
    // hundred thousand and role attributes by the hundred, so only the latter
    // carry one.
    struct RoleLink : vx::SmallBlockObject {
        CCSAssociation* association = nullptr;
        std::int32_t roleIndex = 0;
        bool madeForRole = false;
        vx::com::Guid roleGuid;
    };

    CCSClass* ownerClass_ = nullptr;
    std::unique_ptr<RoleLink> role_;
};
