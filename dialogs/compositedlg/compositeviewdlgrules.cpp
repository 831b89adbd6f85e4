/*
 * Takes a snapshot of a composite view's texts and rights for display, and later writes the
 * entered texts back where they differ. Commit works in stages: it checks the texts, the name and
 * the class before it touches the store, then makes the view if there is none, and finally writes
 * name and class, then description and category, each pair under its own right. The item, the
 * new-view flag and the opening name are updated once a view is made, so that a repeated Commit
 * edits it.
 */
#include "dialogs/compositedlg/compositeviewdlgrules.h"

#include "classstore/unstorabletextrefusal.h"
#include "classstore/vxclassstore.h"
#include "globalinclude/stringhelpers.h"
#include "globalinclude/textref.h"
#include "objectmodel/omvxclasslibrary.h"
#include "platform/nocase.h"
#include "viewsunits/csclassview.h"
#include "viewsunits/csclassviewbinding.h"
#include "viewsunits/cscompositeview.h"

#include <algorithm>

namespace {

std::wstring CompositeViewDlgText(const wchar_t* text) { return std::wstring(TextRef(text).view()); }

void CompositeViewReport(EditResult result, const std::function<void()>& onRefusal)
{
    if (result == EditResult::Refused) onRefusal();
}

} // namespace

CompositeViewDlgRules::CompositeViewDlgRules(CVXClassStore& store, CCSCompositeView* item,
                                             COMVXClassLibrary* library)
    : store_(store), item_(item), library_(library), isNew_(item == nullptr)
{
    // Loading reads through item_, which is null for a new view; its opening texts, library name
    // and bound views stay empty.
    if (!isNew_) LoadExisting();
}

void CompositeViewDlgRules::LoadExisting()
{
    flags_ = {.editable = item_->CanEdit(), .fullyWritable = item_->AllDefinitionsEditable()};
    opening_.name = CompositeViewDlgText(item_->GetName());
    opening_.description = CompositeViewDlgText(item_->GetDescription());
    opening_.category = CompositeViewDlgText(item_->GetCategoryName());
    // Class and library come from the primary definition alone; without one, both texts stay
    // empty.
    if (const COMCompositeView* primary = item_->GetPrimaryDefinition()) {
        opening_.className = std::wstring(primary->ClassName.view());
        if (primary->Library != nullptr) libraryName_ = std::wstring(primary->Library->Name.view());
    }
    LoadBoundViews();
}

// A node view's binding stands for the public view at the top of its tree.
void CompositeViewDlgRules::LoadBoundViews()
{
    std::vector<CCSClassViewBinding*> bindings;
    item_->GetBindings(bindings);
    for (const CCSClassViewBinding* binding : bindings) {
        const COMClassViewBinding* primary = binding->GetPrimaryDefinition();
        if (primary == nullptr) continue;
        // The binding stores a view name, not a pointer, so it has to be looked up. A name the
        // store does not find adds no row.
        CCSClassView* view = store_.FindItem<CCSClassView>(primary->ClassViewName.c_str());
        CCSClassView* top = view != nullptr ? view->GetTopParentView() : nullptr;
        if (top == nullptr) continue;
        const std::wstring name = CompositeViewDlgText(top->GetName());
        // Several bindings can lead to the same top view. Tops named orders, Customers and Orders
        // leave orders and Customers here, as the first spelling met is kept, and the sort then
        // puts Customers first.
        const bool listed = std::any_of(boundViews_.begin(), boundViews_.end(),
                                        [&name](const std::wstring& shown) { return vx::EqualNoCase(shown, name); });
        if (!listed) boundViews_.push_back(name);
    }
    std::stable_sort(boundViews_.begin(), boundViews_.end(), [](const std::wstring& a, const std::wstring& b) {
        return vx::CompareNoCase(a, b) < 0;
    });
}

std::wstring CompositeViewDlgRules::Caption() const
{
    return CaptionWithSuffix(kCompositeViewDlgCaption, flags_, CaptionSuffixes::ReadOnly);
}

bool CompositeViewDlgRules::OkEnabled(std::wstring_view name) const
{
    // One right is enough: a view that is editable but not fully writable still has a description
    // and a category to save.
    if (!flags_.editable && !flags_.fullyWritable) return false;
    return OkFollowsName(name);
}

CompositeViewOutcome CompositeViewDlgRules::Commit(const CompositeViewFields& entered,
                                                   const std::function<void()>& onRefusal)
{
    // Comes before the creation below, so an unstorable text cannot leave a half-filled new view
    // in the store.
    if (RefuseUnstorableText({entered.name, entered.description, entered.category, entered.className})) {
        return CompositeViewOutcome::Refused;
    }
    if (NeedsDuplicateCheck(isNew_, entered.name, opening_.name)) {
        const CCSCompositeView* holder = store_.FindItem<CCSCompositeView>(entered.name.c_str());
        // Finding the edited view itself under the name is no clash.
        if (holder != nullptr && holder != item_) return CompositeViewOutcome::Duplicate;
    }
    if (entered.className.empty()) return CompositeViewOutcome::NoClass;
    if (isNew_) {
        // A library that takes no new item leaves its reason on the thread;
        // the dialog shows it and stays, rather than close with nothing made.
        CCSCompositeView* made = store_.NewCompositeView(entered.name.c_str(), library_);
        if (made == nullptr) return CompositeViewOutcome::Refused;
        item_ = made;
        // From here on the view exists even if a later step is refused. With the flag cleared,
        // another OK edits this view instead of making a second one, and the duplicate check
        // compares against the name it was made with.
        isNew_ = false;
        opening_.name = entered.name;
    }
    // Asks the item itself rather than flags_, which were loaded only for a view that existed at
    // the start.
    if (item_->AllDefinitionsEditable()) {
        // A change of case alone is not a rename: Orders entered as ORDERS makes no SetName call.
        // A refused rename returns before class, description and category are written.
        if (!vx::EqualNoCase(entered.name, TextRef(item_->GetName()).view()) &&
            item_->SetName(entered.name.c_str()) == EditResult::Refused) {
            return CompositeViewOutcome::Refused;
        }
        WriteClass(entered.className);
    }
    if (item_->CanEdit()) WriteDescriptive(entered, onRefusal);
    return CompositeViewOutcome::Written;
}

void CompositeViewDlgRules::WriteClass(const std::wstring& className)
{
    COMCompositeView* primary = item_->GetPrimaryDefinition();
    // The class is compared without regard to case, so an unchanged one does not mark the
    // definition as modified.
    if (primary == nullptr || vx::EqualNoCase(className, primary->ClassName.view())) return;
    primary->ClassName = OwnedString(std::wstring_view(className));
    primary->SetModified(true);
}

void CompositeViewDlgRules::WriteDescriptive(const CompositeViewFields& entered,
                                             const std::function<void()>& onRefusal)
{
    // Unlike the name and the category, the description is compared exactly, so a change of case
    // is written. A refusal here does not stop the category below.
    if (entered.description != TextRef(item_->GetDescription()).view()) {
        CompositeViewReport(item_->SetDescription(entered.description.c_str()), onRefusal);
    }
    // A view without a category differs from any text, even an empty one.
    const wchar_t* category = item_->GetCategoryName();
    if (IsEmptyText(category) || !vx::EqualNoCase(entered.category, category)) {
        CompositeViewReport(item_->SetCategoryName(entered.category.c_str()), onRefusal);
        store_.AddCategoryName(entered.category.c_str());
    }
}
