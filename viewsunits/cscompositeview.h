#pragma once

#include "classstore/csitemt.h"
#include "objectmodel/omcompositeview.h"
#include "viewsunits/cscompositeviewattribute.h"

#include <memory>
#include <vector>

class CCSClass;
class CCSClassViewBinding;
class CUsageInfo;
class CVXClassStore;

// The merged composite view: every COMCompositeView definition of one name, with
// the attribute items that their attribute definitions make, and the bindings
// that name it (listed, not owned).
class CCSCompositeView final : public CCSItemT<CCSCompositeView, COMCompositeView> {
public:
    explicit CCSCompositeView(CVXClassStore* store) : store_(store) {}

    CSItemType GetType() const override { return ItemCompositeView; }
    CVXClassStore* GetClassStore() const { return store_; }

    // Appends the definition and merges its attribute definitions into the
    // attribute items, ordered by the precedence of the library of each
    // attribute's primary definition, the root library's first.
    void AddDefinition(COMCompositeView& definition);
    // Forgets the definitions of the view and of its attributes, and the bindings.
    void ClearDefinitions();

    // Empties the list and fills it with the attributes in order.
    void GetAttributes(std::vector<CCSCompositeViewAttribute*>& out) const;
    // The first attribute of the name without regard to case, or null.
    CCSCompositeViewAttribute* FindAttribute(const wchar_t* name) const;

    // Appends the bindings that name the view, in order.
    void GetBindings(std::vector<CCSClassViewBinding*>& out) const;
    // Lists the binding when it is not listed yet; false when it was.
    bool AddBinding(CCSClassViewBinding* binding);

    // An empty extension of the primary at the end of the library's composite views.
    COMCompositeView* CreateExtension(const COMCompositeView& primary, COMVXClassLibrary& target);
    // After the combine: false for a view without a primary definition, and,
    // with its definitions dropped, for one whose class is not defined; a view
    // that stays drops the attributes that no library defines any more.
    bool PostCombine(const wchar_t* name);
    void Check(class CReportInfo& list, bool showWarnings, const COMVXClassLibrary* library, bool force) const;
    void CompileXML(class CheckedXMLWriter& writer) const;
    void DisconnectWrappers();
    // A class was renamed: a primary definition that names it by its old name
    // (without regard to case) takes the new one, and its library is marked changed.
    void OnClassRenamed(const wchar_t* oldName, const wchar_t* newName);
    // Adds "implemented by" this view to the usages when the class that the
    // primary definition names is the class looked for.
    void AddClassUsage(const CCSClass& looked, CUsageInfo& usages) const;

    // A new automation wrapper of the composite view, as its internal interface with
    // one reference.
    [[nodiscard]] HRESULT CreateCoObject(vx::com::ComPtr<ivxCSItem>& out);

    // For the deletion of a class view binding.
    // Takes the binding out of the list; false when it was not listed.
    bool RemoveBinding(const CCSClassViewBinding* binding);

private:
    CVXClassStore* store_;
    std::vector<std::unique_ptr<CCSCompositeViewAttribute>> attributes_;
    std::vector<CCSClassViewBinding*> bindings_;
};
