#pragma once

#include "classstore/csitemt.h"
#include "globalinclude/locationobject.h"
#include "globalinclude/ownedstringarray.h"
#include "objectmodel/omassociation.h"
#include "platform/hresult.h"

#include <cstdint>

class CCSClass;
class CUsageInfo;
class CVXClassStore;

inline constexpr wchar_t kRemovingAssociation[] =
    L"    Removing association %ls, it is no longer in any included library\n";
inline constexpr wchar_t kKeepingOrphanAssociation[] =
    L"    Association %ls is kept, its primary definition may lie in a library that did not load\n";
inline constexpr wchar_t kCreatingRoleGuids[] = L"Creating missing GUID's for roles of Association %ls\n";
inline constexpr wchar_t kAssociationNameTaken[] = L"An Associaiton with the name %ls already exists";
inline constexpr wchar_t kAssociationNameEmpty[] = L"An association cannot be given an empty name";

// The merged association: every COMAssociation definition of one name. Its two
// roles are read from and written to the primary definition, whatever library
// holds it; callers that must not change a locked library test
// AreAllDefinitionsWritable() first. Role i is shown as a role attribute in the
// class named by the other role, 1 - i.
class CCSAssociation final : public CCSItemT<CCSAssociation, COMAssociation> {
public:
    explicit CCSAssociation(CVXClassStore* store) : CCSItemT(store), store_(store) {}

    CSItemType GetType() const override { return ItemAssociation; }
    CVXClassStore* GetClassStore() const { return store_; }

    // An empty extension of the primary, with two empty roles, at the end of the
    // library's associations.
    COMAssociation* CreateExtension(const COMAssociation& primary, COMVXClassLibrary& target);
    void Check(class CReportInfo& list, bool showWarnings, const COMVXClassLibrary* library, bool force) const;
    void CheckRole(std::int32_t roleIndex, class CReportInfo& list, bool showWarnings) const;
    void CompileXML(class CheckedXMLWriter& writer) const;

    // After the combine added every definition. Without a primary the
    // association must leave the store (false): its extensions are deleted from
    // their libraries, or kept while an include is missing. A primary outside a
    // compiled store gets GUIDs for roles without one. Then the classes named by
    // the roles get their role attributes.
    bool PostCombine(const wchar_t* entryName);

    // Role 0 or 1 of the primary definition; null for another index or without
    // a primary.
    COMRole* GetRole(std::int32_t roleIndex) const;
    // The class that shows the role's attribute: the one named by the other
    // role; null when there is none.
    CCSClass* GetRoleOwnerClass(std::int32_t roleIndex) const;

    // Role setters: the primary definition's role, its library marked changed.
    // Refused for another index or without a primary.
    // Compared without regard to case, stored untrimmed.
    EditResult SetRoleName(std::int32_t roleIndex, const wchar_t* text);
    EditResult SetRoleDisplayName(std::int32_t roleIndex, const wchar_t* text);
    EditResult SetRoleCategoryName(std::int32_t roleIndex, const wchar_t* text);
    EditResult SetRoleDescription(std::int32_t roleIndex, const wchar_t* text);
    EditResult SetRoleMultiplicity(std::int32_t roleIndex, const wchar_t* text);
    // Replaced by a copy of the set unless it is the same without regard to case.
    EditResult SetRoleCustomProperties(std::int32_t roleIndex, const StringPairMap& properties);
    // Names another class of the store for the role, moving the attribute of the
    // other role from the old class to the new one. Refused, silently, for a
    // name that no class has.
    EditResult SetRoleClassName(std::int32_t roleIndex, const wchar_t* className);

    // The list of the last definition that has names; the output is emptied first.
    void GetDisciplines(OwnedStringArray& out) const;
    // Into the editable definition when the list differs from the effective one
    // (names in order, without regard to case).
    EditResult SetDisciplines(const OwnedStringArray& names);

    // Renames the association, each definition and its index entry. S_OK when
    // renamed or when the name is the current one; S_FALSE, changing nothing,
    // when a definition lies in a library that may not be edited. E_FAIL with
    // the thread's error info for another association's name and E_INVALIDARG
    // for an empty one, changing nothing.
    [[nodiscard]] HRESULT SetName(const wchar_t* name);
    // Follows a class rename in both roles; a primary in a compiled class store
    // keeps the old name, with a warning per role.
    void CorrectClassName(const wchar_t* oldName, const wchar_t* newName);
    // With a library whose definition is an extension among others: deletes
    // that definition only (false). Otherwise deletes the whole association, its
    // role attributes and every definition, takes it out of the store onto the
    // store's retired list and returns true. False, changing nothing, when the
    // library holds no definition.
    bool Delete(COMVXClassLibrary* library);
    // Moves the first definition that the source library holds to the end of the
    // target library's associations; it keeps its place among the definitions.
    void MoveToLibrary(COMVXClassLibrary* source, COMVXClassLibrary* target);
    // One usage when a role names the class.
    void FindClassUsages(const wchar_t* className, CUsageInfo& usages) const;
    // The route usages of the two role attributes: the one each role shows in
    // the class that the other role names, own or inherited.
    void FindRouteUsages(CUsageInfo& usages) const;
    // Kind Association and the association's name.
    CLocationObject GetLocation() const;

    // A new automation wrapper of the association, as its internal interface
    // with one reference (CoCSAssociation).
    [[nodiscard]] HRESULT CreateCoObject(vx::com::ComPtr<ivxCSItem>& out);

private:
    EditResult SetRoleText(std::int32_t roleIndex, OwnedString COMRole::*field, const wchar_t* text);
    bool CreateMissingRoleGuids(COMAssociation& primary);
    void LinkRoleAttributes();
    void UnlinkRoleAttributes();
    // Takes the definition out of this item and out of its library, marks the
    // library changed and destroys the definition.
    void DestroyDefinition(COMAssociation* definition);
    void RemoveOrphanedDefinitions(const wchar_t* entryName);
    void CorrectRoleClassName(COMAssociation& primary, std::int32_t roleIndex, const wchar_t* oldName,
                              const wchar_t* newName);

    CVXClassStore* store_;
};

// A fresh GUID for a role, made as for any item.
void NewRoleGUID(vx::com::Guid& out);
