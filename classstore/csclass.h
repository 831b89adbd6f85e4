#pragma once

#include "classstore/csclassattribute.h"
#include "classstore/csitemt.h"
#include "classstore/editresult.h"
#include "globalinclude/locationobject.h"
#include "globalinclude/ownedstringarray.h"
#include "globalinclude/sortedstringset.h"
#include "objectmodel/omclass.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

class CCSAssociation;
class CCSClassView;
class CVXClassStore;
class CheckedXMLWriter;

// The merged class: every COMClass definition of one name in the store's
// libraries, with the attribute items that their attribute definitions make and
// the role attributes that associations give it. It owns both lists.
//
// Superclasses are named, not linked: every walk looks the names up in the
// store's class index, passes over a name that names no class, and never enters
// a class twice, so a superclass cycle (which the check reports) ends every walk.
class CCSClass final : public CCSItemT<CCSClass, COMClass> {
public:
    // The class that every class inherits from without naming it.
    static constexpr wchar_t kGenericClassName[] = L"GenericClass";

    explicit CCSClass(CVXClassStore* store) : store_(store) {}
    ~CCSClass() override;

    CSItemType GetType() const override { return ItemClass; }
    CVXClassStore* GetClassStore() const { return store_; }

    // Combine.

    // Appends the definition and merges its attribute definitions into the own
    // attributes, ordered by the precedence of the library of each attribute's
    // primary definition, the root library's first.
    void AddDefinition(COMClass& definition);
    // Forgets the definitions of the class and of its own and role attributes,
    // and the association of every attribute; names, GUIDs, items and their
    // order stay.
    void ClearDefinitions();
    // After every definition was added and the associations linked their role
    // attributes: drops the attributes that no library supports any more.
    // Without a primary definition the class's extensions are deleted from their
    // libraries (kept while an include is missing) and the answer is false: the
    // class is to leave the store.
    bool PostCombine(const wchar_t* indexName);
    // Links the role attribute that stands for the association's role in this
    // class, made when the class has none with the role's GUID.
    void AddAssociationRole(CCSAssociation* association, std::int32_t roleIndex);
    // Drops every role attribute of the association's role.
    void RemoveAssociationRole(const CCSAssociation* association, std::int32_t roleIndex);

    // Attributes.

    // In their order; owned by the class.
    const std::vector<std::unique_ptr<CCSClassAttribute>>& GetOwnAttributes() const { return ownAttributes_; }
    const std::vector<std::unique_ptr<CCSClassAttribute>>& GetRoleAttributes() const { return roleAttributes_; }
    // Fills the list with the own and then the role attributes of every class
    // of the inheritance list.
    void GetAllAttributes(std::vector<CCSClassAttribute*>& out) const;
    // Appends the own and then the role attributes of this class.
    void GetLocalAttributes(std::vector<CCSClassAttribute*>& out) const;
    // The first attribute of the name without regard to case, searched in this
    // class alone or over the inheritance list; an own attribute hides an
    // inherited one. Null when none.
    CCSClassAttribute* FindAttribute(const wchar_t* name, bool localOnly) const;
    // The position of the attribute in GetAllAttributes' order; false, with the
    // count of all attributes as index, when it is not there.
    bool FindAttributeIndex(const CCSClassAttribute* attribute, std::size_t& index) const;

    // The display-name attribute: the last KnownName that is not empty; null
    // when none.
    const wchar_t* GetDisplayNameAttribute() const;
    // Written untrimmed, unless it equals the current one without regard to
    // case, where it shows (the rule of the last non-empty values, CCSItemT).
    EditResult SetDisplayNameAttribute(const wchar_t* name);
    // Adds the names of the own attributes that may serve as display name:
    // single-valued, of type String and case-fixed.
    void GetDisplayNameAttributeCandidates(SortedStringSet& out) const;

    // Inheritance.

    // Fills the list with every definition's superclass names, in definition
    // order; duplicates stay.
    void GetSuperClassNames(OwnedStringArray& out) const;
    // Appends the name to the editable definition, made when needed; refused
    // when no definition can take it. Duplicates and empty names are accepted.
    EditResult AddSuperClassName(const wchar_t* name);
    // A definition names the class directly.
    bool HasSuperClass(const wchar_t* name) const;
    // A definition of this class or of a superclass reached through at most
    // depth - 1 steps names the class; depth 0 means any number of steps.
    bool IsSubClassOf(const wchar_t* name, std::int32_t depth) const;
    // Fills the list with the classes of the store that name this class
    // directly, in index order.
    void GetSubClasses(std::vector<CCSClass*>& out) const;
    bool HasSubClasses() const;
    // Fills the list with this class and its ancestors, depth first in the order
    // of the names, a class met again moving behind everything met so far, and
    // the store's GenericClass at the end.
    void GetInheritanceList(std::vector<CCSClass*>& out) const;
    // One step of the inheritance list: moves the class of the name to the end
    // when the list holds it, else appends it and walks its superclasses.
    static void AddToInheritanceList(std::vector<CCSClass*>& list, const wchar_t* name, const CVXClassStore& store);

    // Tests.

    // (Class, the class name, "", 0).
    void GetLocation(CLocationObject& out) const;
    // Whether an edit of the class can be stored.
    bool IsEditable() const { return CanEdit(); }
    // A binding of the view binds a composite view of this class or of one of
    // its superclasses.
    bool MatchesClassViewBinding(const CCSClassView* classView) const;

    // Editing.

    // Renames every definition, re-keys the index and corrects what names the
    // class across the store. Refused for an empty name and for the name of
    // another class; a change of case alone is a rename.
    EditResult SetName(const wchar_t* newName);
    // Replaces the old name of the renamed class in this class's superclass
    // lists, except in compiled libraries, and in its attributes.
    void CorrectClassName(const wchar_t* oldName, const wchar_t* newName);
    // Deletes the class's definition in the library (the last one there), or
    // the whole class when no library is given or that definition is the
    // primary or the only one, then combines the store quietly; true when the
    // whole class went. A class that went leaves the index and the store keeps
    // it retired. Nothing happens to a class outside a store.
    bool Delete(COMVXClassLibrary* library);
    // Moves the first definition in the source library, with its attribute
    // definitions, to the end of the target's classes.
    void MoveToLibrary(COMVXClassLibrary& source, COMVXClassLibrary& target);

    // Compile: the class's "Class" element, and its "ClassAttributes" element,
    // when a definition lies in a library that is not compiled.
    void CompileXML(CheckedXMLWriter& writer);
    void CompileAttributesXML(CheckedXMLWriter& writer);
    void Check(class CReportInfo& list, bool showWarnings, const COMVXClassLibrary* library, bool force) const;
    void CheckDisplayNameAttribute(class CReportInfo& list, bool showWarnings) const;

    // An empty extension of the primary at the end of the library's classes.
    COMClass* CreateExtension(const COMClass& primary, COMVXClassLibrary& target);
    void DisconnectWrappers();

private:
    using AttributeList = std::vector<std::unique_ptr<CCSClassAttribute>>;

    // Takes out of the list, last first, each attribute the predicate picks and
    // keeps it retired in the store; answers how many went.
    template <class Predicate>
    std::size_t DropAttributes(AttributeList& attributes, Predicate picks);
    // Deletes every definition from its library, the last first.
    void DeleteAllDefinitions();
    // Deletes the definition from the class and from its library.
    void DeleteDefinition(COMClass* definition);

    CVXClassStore* store_;
    AttributeList ownAttributes_;
    AttributeList roleAttributes_;
};
