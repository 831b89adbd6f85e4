#pragma once

#include "classstore/csclassattribute.h"
#include "classstore/csitemt.h"
#include "classstore/editresult.h"
#include "globalinclude/locationobject.h"
#include "globalinclude/ownedstringarray.h"
#include "globalinclude/sortedstringset.h"
#include "objectmodel/omclass.h"
#include "platform/smallblockobject.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

class CCSAssociation;
class CCSClassView;
class CVXClassStore;
class CheckedXMLWriter;
class CUsageInfo;

// The merged class: every COMClass definition of one name in the store's
// libraries, with the attribute items that their attribute definitions make and
// the role attributes that associations give it. It owns both lists.
//
// Superclasses are named, not linked: every walk looks the names up in the
// store's class index, passes over a name that names no class, and never enters
// a class twice, so a superclass cycle (which the check reports) ends every walk.
class CCSClass final : public CCSItemT<CCSClass, COMClass>, public vx::DenseBlockObject {
public:
    // The class that every class inherits from without naming it.
    static constexpr wchar_t kGenericClassName[] = L"GenericClass";

    explicit CCSClass(CVXClassStore* store) : CCSItemT(store), store_(store) {}
    ~CCSClass() override;

    CSItemType GetType() const override { return ItemClass; }
    CVXClassStore* GetClassStore() const { return store_; }

    // Combine.

    // Appends the definition and merges its attribute definitions into the own
    // attributes, ordered by the precedence of the library of each attribute's
    // primary definition, the root library's first; then files the class's
    // references anew.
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

    // Attribute edits.
    //
    // A new attribute goes right behind its anchor: the neighbour when after is
    // set, else the own attribute before the neighbour; no anchor puts it first.
    // Its definition goes into the class definition that holds the anchor's
    // primary, behind that primary, or first into the editable definition
    // (made when needed) when there is no anchor. An edit that a library which
    // may not be edited would have to take is refused, changing nothing, with
    // its reason on the thread.

    // Whether a new attribute may go before or after the neighbour (null: no
    // neighbour, which only inserting before allows). False for a neighbour
    // that is not an own attribute.
    bool CanInsertAttribute(const CCSClassAttribute* neighbour, bool after) const;
    // The new attribute: a fresh primary GUID, Multiplicity "1", case-fixed, not
    // clone-fixed, no type. Null when the neighbour cannot anchor it or the
    // class definition to take it lies in a library that may not be edited.
    CCSClassAttribute* InsertAttribute(const CCSClassAttribute* neighbour, bool after, const wchar_t* name);
    // Behind the last own attribute whose primary lies in the editable
    // definition, without making one (import and merge keep the file order).
    CCSClassAttribute* AppendAttribute(const wchar_t* name);
    // Behind the first own attribute whose primary lies in the editable
    // definition, so that successive additions A, B, C give A, C, B, as the
    // automation interface adds them. E_FAIL when the class cannot take it,
    // E_UNEXPECTED when making it failed.
    [[nodiscard]] HRESULT AddAttributeBehindFirst(const wchar_t* name, CCSClassAttribute*& out);
    // The own or role attribute of the name when the class has one; else a new
    // own attribute added as AddAttributeBehindFirst adds it, taking the type,
    // multiplicity, flags and reference of the attribute of the name that the
    // class inherits. E_FAIL when no superclass has one.
    [[nodiscard]] HRESULT OverrideInheritedAttribute(const wchar_t* name, CCSClassAttribute*& out);
    // An own attribute none of whose definitions lies in a library that may
    // not be edited.
    bool CanDeleteAttribute(const CCSClassAttribute* attribute) const;
    // Deletes every definition of the attribute from its class definition, then
    // the attribute itself, whose wrapper is disconnected; false, changing
    // nothing, when CanDeleteAttribute refuses.
    bool DeleteAttribute(CCSClassAttribute* attribute);
    // An own attribute with one before (after) it whose primary lies in the
    // same library, which may be edited.
    bool CanMoveAttributeUp(const CCSClassAttribute* attribute) const;
    bool CanMoveAttributeDown(const CCSClassAttribute* attribute) const;
    // Swaps the attribute with its neighbour, then reorders the attribute
    // definitions of every class definition that may be edited to follow the
    // own attributes; definitions that stand for no own attribute keep their
    // order behind them. False, changing nothing, when the Can test refuses.
    bool MoveAttributeUp(CCSClassAttribute* attribute);
    bool MoveAttributeDown(CCSClassAttribute* attribute);
    // Gives the target this class's common properties, display-name attribute
    // and superclass names (appended even when the target has them), and a
    // copy of each own attribute, appended as AppendAttribute does, with the
    // attribute's properties but a GUID of its own. Role attributes are not
    // copied.
    void CopyTo(CCSClass& target) const;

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
    // Makes the requested names the class's superclasses, compared as sets
    // without regard to case: a missing name is appended to the editable
    // definition (made when needed), a name that is not requested is removed
    // from every definition that may be edited, and a name that is present stays
    // wherever it is. Null and empty names are passed over. What can be written
    // is written even when the result is a refusal: a name that cannot be added,
    // or one to remove that a read-only library keeps.
    EditResult SetSuperClasses(const OwnedStringArray& names);
    // Whether SetSuperClasses would take the whole list, asked before any change.
    bool CanSetSuperClasses(const OwnedStringArray& names) const;
    // Makes the names the class's superclasses in the order given, once each
    // without regard to case; null and empty names are passed over. A name
    // that a definition which may not be edited holds stays there and is not
    // listed again; the others all go into the editable definition (made when
    // needed), in order, and every other definition that may be edited loses
    // its names. An order or case change is a change; definitions whose list
    // stays as it was are not marked modified. Refused, changing nothing, when
    // a name to drop is held by a definition that may not be edited, or no
    // definition can take the names.
    EditResult RewriteSuperClasses(const OwnedStringArray& names);
    // Removes every entry of the name from the definitions whose library may be
    // edited, and every null entry whatever its library; true when an entry of
    // the name went. A null name removes nothing.
    bool RemoveSuperClass(const wchar_t* name);
    // No library that may not be edited holds an entry of the name.
    bool CanRemoveSuperClass(const wchar_t* name) const;

    // Tests.

    // (Class, the class name, "", 0).
    void GetLocation(CLocationObject& out) const;
    // Whether an edit of the class can be stored.
    bool IsEditable() const { return CanEdit(); }
    // A binding of the view binds a composite view of this class or of one of
    // its superclasses.
    bool MatchesClassViewBinding(const CCSClassView* classView) const;

    // Usages.

    // Adds every place of the store that names this class: superclass lists,
    // attribute types, association roles and composite views.
    void FindUsages(CUsageInfo& usages) const;
    // Adds the places of this class that name the class looked for: its
    // superclass lists (not when it is that class) and its own attributes.
    void FindClassUsages(const CCSClass& looked, const wchar_t* name, CUsageInfo& usages) const;
    void FindEnumerationUsages(const wchar_t* enumerationName, CUsageInfo& usages) const;
    void FindQuantityTypeUsages(const wchar_t* quantityTypeName, CUsageInfo& usages) const;
    // After an enumeration or a quantity type got a new name: each own
    // attribute that names it by the old one takes the new one.
    void CorrectEnumerationName(const wchar_t* oldName, const wchar_t* newName);
    void CorrectQuantityTypeName(const wchar_t* oldName, const wchar_t* newName);

    // Editing.

    // Renames every definition, re-keys the index and corrects what names the
    // class across the store. Refused for an empty name and for the name of
    // another class; a change of case alone is a rename.
    EditResult SetName(const wchar_t* newName);
    // Replaces the old name of the renamed class in this class's superclass
    // lists, except in compiled libraries, and in its attributes.
    void CorrectClassName(const wchar_t* oldName, const wchar_t* newName);
    // Files the class in its store's index of references under the names it
    // refers to now: every superclass name of its definitions and the class
    // name of each own attribute's primary. Every change of those names ends
    // with it, so that a rename finds the classes to correct without a walk.
    // Nothing happens to a class that is not a live item of a store.
    void FileReferences();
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

    // An empty extension of the primary at the end of the library's classes.
    COMClass* CreateExtension(const COMClass& primary, COMVXClassLibrary& target);
    void DisconnectWrappers();

    // Automation.

    // A new automation wrapper of the class, as its internal interface with one
    // reference (CoCSClass).
    [[nodiscard]] HRESULT CreateCoObject(vx::com::ComPtr<ivxCSItem>& out);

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
