/*
 * Runs the three seeding commands from the selection to the finished view. Execute lets a command
 * through only if the selected kind fits; its handler then gets the selected item and a writable
 * library, and does nothing without both. New and rebuilt class views meet in SeedWholeClassView,
 * which binds, fills and marks them. Those marks and bindings are what the update command later
 * reads to find the views it must rebuild. The store is fetched from the frame at each use, and
 * the handlers rely on WritableSelectedLibrary having found one.
 */
#include "app/workspace/seeding/seeder.h"

#include "app/workspace/iworkspaceselection.h"
#include "app/workspace/iworkspaceview.h"
#include "app/workspace/seeding/seedmarks.h"
#include "app/workspace/seeding/seedsupport.h"
#include "classstore/definitionlibrary.h"
#include "classstore/vxclassstore.h"
#include "globalinclude/stringpairmap.h"
#include "globalinclude/vxbxrmodule.h"
#include "objectmodel/omvxclasslibrary.h"
#include "shell/imainframeservices.h"
#include "shell/iuidialogs.h"
#include "viewsunits/csclassview.h"
#include "viewsunits/csclassviewbinding.h"
#include "viewsunits/cscompositeview.h"

#include <string>
#include <variant>
#include <vector>

namespace seeder {

// Deleting the view's definition in the library takes the whole view along:
// that definition is its only or its primary one. Otherwise the rest of the
// view would stay, and a new view of the name would give it a second primary.
bool DeleteTakesWholeView(const CCSClassView& view, const COMVXClassLibrary* library)
{
    // With the primary definition in library A and another in B, A gives true and B gives false. A
    // library that holds no definition of the view gives false too.
    const auto& definitions = view.GetDefinitions();
    const COMClassView* inLibrary = FirstDefinitionIn(definitions, library);
    return inLibrary != nullptr && (definitions.size() == 1 || inLibrary == view.GetPrimaryDefinition());
}

// The names of the class views bound to the composite view that ask to be
// rebuilt with it, in binding order.
std::vector<std::wstring> ViewsToUpdate(const CCSCompositeView& composite)
{
    // The names are copied out as strings because each rebuild deletes a view, which would leave
    // pointers to views or bindings dangling.
    std::vector<CCSClassViewBinding*> bindings;
    composite.GetBindings(bindings);
    std::vector<std::wstring> names;
    StringPairMap properties;
    for (const CCSClassViewBinding* binding : bindings) {
        const CCSClassView* classView = binding->GetClassView();
        if (classView == nullptr) continue;
        classView->GetCustomProperties(properties);
        if (AsksForSeedUpdate(properties)) names.emplace_back(classView->GetNameString().view());
    }
    return names;
}

// The selected item when it is one of the class; null otherwise.
template <class Item>
Item* SelectedAs(const IWorkspaceSelection& selection)
{
    // The item is a variant of pointers: get_if gives null when it holds another class, so a
    // selection of the wrong kind ends in null rather than an exception.
    const ItemPtr item = selection.SelectedItem();
    Item* const* held = std::get_if<Item*>(&item);
    return held != nullptr ? *held : nullptr;
}

} // namespace seeder

// The four services are kept as references and must outlive the seeder.
Seeder::Seeder(IWorkspaceSelection& selection, IWorkspaceView& view, IMainFrameServices& frame, IUiDialogs& dialogs,
               QWidget* dialogParent)
    : selection_(selection), view_(view), frame_(frame), dialogs_(dialogs), dialogParent_(dialogParent)
{
}

bool Seeder::Handles(Cmd id)
{
    return id == Cmd::SeedClassView || id == Cmd::UpdateSeededClassViews || id == Cmd::SeedNewCompositeView;
}

bool Seeder::IsEnabled(Cmd id) const
{
    switch (id) {
    case Cmd::SeedClassView:
    case Cmd::UpdateSeededClassViews: return selection_.SelectedKind() == kSeedCompositeViewKind;
    case Cmd::SeedNewCompositeView: return selection_.SelectedKind() == kSeedClassViewKind;
    default: return false;
    }
}

void Seeder::Execute(Cmd id)
{
    // The selection can differ from what it was when the command was offered, so the rule is
    // checked again here.
    if (!IsEnabled(id)) return;
    switch (id) {
    case Cmd::SeedClassView: OnSeedClassView(); break;
    case Cmd::UpdateSeededClassViews: OnUpdateSeededClassViews(); break;
    case Cmd::SeedNewCompositeView: OnSeedNewCompositeView(); break;
    default: break;
    }
}

CVXClassStore* Seeder::Store() const
{
    return frame_.GetActiveStore();
}

// A missing library or store returns null silently; only a read-only library is logged and shown.
COMVXClassLibrary* Seeder::WritableSelectedLibrary() const
{
    COMVXClassLibrary* library = selection_.SelectedLibrary();
    if (library == nullptr || Store() == nullptr) return nullptr;
    if (!library->IsReadOnly()) return library;
    LogSeedWarning(kSeedLibraryReadOnly);
    ShowSeedLibraryLocked(*library);
    return nullptr;
}

// Uses the store unchecked, so call it only after WritableSelectedLibrary returned a library. The
// dialog hands back a handle, not a pointer; the cast gives null if it resolves to an item of
// another class. The template is defined in this source file, so it can be instantiated only from
// here.
template <class Item>
Item* Seeder::RunCreateDialog(std::int32_t kind, COMVXClassLibrary& library)
{
    ItemDialogRequest request;
    request.kind = kind;
    request.library = Store()->HandleOf(library);
    request.parent = dialogParent_;
    const ItemDialogResult result = dialogs_.RunItemDialog(request);
    if (!result.accepted || result.created.IsNull()) return nullptr;
    return dynamic_cast<Item*>(Store()->Resolve(result.created).item);
}

void Seeder::ShowNewItem(std::int32_t kind, std::wstring_view name, ItemPtr item)
{
    view_.AddTreeNode(kind, name, item);
    view_.AddListRow(kind, name, item);
}

// Looks up the name the dialog's view carries and lets the marks of the view found decide.
// "ThisIsSeeded" of "True" returns that view with isNew false, so it is not added to the pane
// again; a value such as "No" returns it with isNew true. isNew means nothing when the result is
// null.
CCSClassView* Seeder::SeedTargetFor(CCSClassView& made, bool& isNew) const
{
    CCSClassView* existing = Store()->FindItem<CCSClassView>(made.GetName());
    isNew = true;
    if (existing == nullptr) return &made;
    StringPairMap properties;
    existing->GetCustomProperties(properties);
    switch (ClassifySeedTarget(properties)) {
    case SeedTarget::DialogView: return &made;
    case SeedTarget::NotSeeded: LogSeedWarning(kSeedNonSeededExists); return nullptr;
    case SeedTarget::MarkedNotSeeded: return existing;
    case SeedTarget::Seeded: isNew = false; return existing;
    }
    return nullptr;
}

void Seeder::OnSeedClassView()
{
    CCSCompositeView* composite = seeder::SelectedAs<CCSCompositeView>(selection_);
    if (composite == nullptr) return;
    COMVXClassLibrary* library = WritableSelectedLibrary();
    if (library == nullptr) return;
    CCSClassView* made = RunCreateDialog<CCSClassView>(kSeedClassViewKind, *library);
    if (made == nullptr) return;
    bool isNew = true;
    CCSClassView* target = SeedTargetFor(*made, isNew);
    if (target == nullptr) return;
    // A view met under the name may lie in a library that cannot take its new
    // attributes: nothing is bound or marked then.
    if (!target->CanInsertAttribute(nullptr, false)) {
        ShowSeedViewLocked(target->GetNameString().view());
        return;
    }
    SeedWholeClassView(*target, isNew, *composite, library);
}

// The binding has to come before the attributes, since SeedClassViewAttributes looks it up to map
// each one. The marks replace the custom properties and let a later update find the view.
void Seeder::SeedWholeClassView(CCSClassView& view, bool isNew, CCSCompositeView& composite,
                                COMVXClassLibrary* library)
{
    if (isNew) ShowNewItem(kSeedClassViewKind, view.GetNameString().view(), &view);
    view.CreateViewBinding(&composite, library);
    SeedClassViewAttributes(view, nullptr, composite, {}, library);
    SetSeedMarks(view);
}

void Seeder::OnUpdateSeededClassViews()
{
    const CCSCompositeView* selected = seeder::SelectedAs<CCSCompositeView>(selection_);
    if (selected == nullptr) return;
    COMVXClassLibrary* library = WritableSelectedLibrary();
    if (library == nullptr) return;
    // Each rebuild deletes a view and combines the store again: the composite
    // view is looked up anew by its handle every time.
    const ItemHandle composite = Store()->HandleOf(*selected);
    // The list is complete before the first rebuild, so deleting and binding views inside the loop
    // cannot disturb it.
    for (const std::wstring& name : seeder::ViewsToUpdate(*selected)) {
        auto* live = dynamic_cast<CCSCompositeView*>(Store()->Resolve(composite).item);
        // Without the composite view there is nothing to rebuild from, so the remaining names are
        // left alone.
        if (live == nullptr) return;
        UpdateSeededClassView(name, *live, library);
    }
}

// Public, so it repeats the library and store checks that the update command has already made. If
// no view has the name, it goes straight to making one.
void Seeder::UpdateSeededClassView(std::wstring_view name, CCSCompositeView& composite, COMVXClassLibrary* library)
{
    if (library == nullptr || Store() == nullptr) return;
    if (library->IsReadOnly()) {
        LogSeedWarning(kSeedLibraryReadOnly);
        return;
    }
    // A string view need not end in a zero, which the store's lookups by c_str need.
    const std::wstring viewName(name);
    if (CCSClassView* existing = Store()->FindItem<CCSClassView>(viewName.c_str())) {
        // The whole-view test must come first: Delete runs only when it passes, so a view with its
        // primary definition elsewhere is not touched.
        if (!seeder::DeleteTakesWholeView(*existing, library) || !existing->Delete(library)) {
            CVXBXRModule::Instance().LogMessage(LogSeverity::Warning, kSeedViewNotWhole, viewName, library->Name);
            return;
        }
        view_.RefreshAll();
    }
    CCSClassView* rebuilt = Store()->NewClassView(viewName.c_str(), library);
    if (rebuilt == nullptr) {
        ShowSeedRefusal();
        return;
    }
    // True even for a rebuild: the view is a new object that the pane has yet to show.
    SeedWholeClassView(*rebuilt, true, composite, library);
}

void Seeder::OnSeedNewCompositeView()
{
    const CCSClassView* classView = seeder::SelectedAs<CCSClassView>(selection_);
    if (classView == nullptr) return;
    COMVXClassLibrary* library = WritableSelectedLibrary();
    if (library == nullptr) return;
    CCSCompositeView* composite = RunCreateDialog<CCSCompositeView>(kSeedCompositeViewKind, *library);
    if (composite == nullptr) return;
    ShowNewItem(kSeedCompositeViewKind, composite->GetNameString().view(), composite);
    // A null reference and an empty prefix start at the top with unprefixed names. The properties
    // form opens afterwards, once the seeding has run.
    SeedCompositeViewAttributes(*composite, nullptr, *classView, {});
    frame_.ShowItemProperties(kSeedCompositeViewForm, composite);
}
