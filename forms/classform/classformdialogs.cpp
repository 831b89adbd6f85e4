/*
 * Carries out the class form's commands that open an item or a dialog. The store and the list may
 * change while a dialog is up, so methods that go on working afterwards take handles first and
 * resolve them again once it closes. A cancelled chooser ends the command with nothing written.
 */
#include "forms/classform/classform.h"

#include "classstore/csclass.h"
#include "classstore/csclassattribute.h"
#include "classstore/vxclassstore.h"
#include "forms/classform/classtreelist.h"
#include "shell/imainframeservices.h"
#include "shell/iuidialogs.h"

#include <algorithm>

void CClassForm::OpenClass()
{
    const ClassFormOpenTarget target = FindClassFormOpenTarget(CurrentCell(), Store());
    // The target is worked out afresh when the command runs, and there may be none.
    if (HoldsAnyItem(target.item)) Context().services.ShowItemProperties(target.kind, target.item);
}

void CClassForm::ChooseSubclass(bool expand)
{
    const ClassFormCell cell = CurrentCell();
    // Passing this rule is what allows the attribute and its type class to be dereferenced below.
    if (!MayChooseSubclass(cell)) return;
    const ItemHandle rowAttribute = Store().HandleOf(*cell.attribute);
    CTreeItem* row = list_->CurrentItem();
    const std::optional<ItemHandle> chosen =
        Context().dialogs.ChooseSubclass(Store().HandleOf(*cell.attribute->GetTypeClass()), this);
    if (!chosen.has_value() || chosen->kind != ItemClass) return;
    auto* subclass = static_cast<CCSClass*>(Store().Resolve(*chosen).item);
    if (subclass == nullptr) return;
    if (!expand) {
        Context().services.ShowItemProperties(kClassFormShowsClass, subclass);
        return;
    }
    // The row pointer may be stale after the chooser. HoldsItem has to come first because it
    // doesn't read the row; comparing handles then catches a row that now shows another attribute,
    // such as a new one at the same address.
    if (!HoldsItem(row) || list_->Rows().AttributeHandle(row) != rowAttribute) return;
    list_->Collapse(row);
    list_->ShowSubclassAttributes(row, subclass);
    list_->Expand(row, false);
}

void CClassForm::EditCustomProperties()
{
    const ClassFormCell cell = CurrentCell();
    if (cell.attribute == nullptr) return;
    const ItemHandle handle = Store().HandleOf(*cell.attribute);
    const std::optional<StringPairMap> edited = Context().dialogs.EditCustomProperties(
        StartingCustomProperties(*cell.attribute), CustomPropertiesReadOnly(*cell.attribute), this);
    // Resolved again because the pointer in cell dates from before the dialog.
    auto* attribute = static_cast<CCSClassAttribute*>(Store().Resolve(handle).item);
    if (!edited.has_value() || attribute == nullptr) return;
    AllowRefusal(attribute->SetCustomProperties(*edited));
}

void CClassForm::EditAttributeProperties()
{
    const ClassFormCell cell = CurrentCell();
    if (!MayEditAttributeProperties(cell)) return;
    ItemDialogRequest request;
    request.kind = ItemAttribute;
    request.item = Store().HandleOf(*cell.attribute);
    request.parent = this;
    request.owner = ShownHandle();
    Context().dialogs.RunItemDialog(request);
    // Repainted whatever the dialog's outcome, since its result isn't looked at.
    list_->viewport()->update();
}

void CClassForm::AssignDiscipline()
{
    std::vector<ItemHandle> handles;
    for (const CCSClassAttribute* attribute : SelectedAttributes()) {
        // A null handle keeps the place of a row without a live attribute.
        handles.push_back(attribute != nullptr ? Store().HandleOf(*attribute) : ItemHandle{});
    }
    // The chooser opens with the disciplines of the first live attribute: for handles {null, A, B}
    // those of A. The choice then goes to the whole selection, not to A alone.
    const auto first = std::find_if(handles.begin(), handles.end(), [](const ItemHandle& h) { return !h.IsNull(); });
    if (first == handles.end()) return;
    const auto* start = static_cast<const CCSClassAttribute*>(Store().Resolve(*first).item);
    const std::optional<std::vector<std::wstring>> chosen =
        Context().dialogs.ChooseDisciplines(DisciplinesOf(*start), this);
    if (!chosen.has_value()) return;
    std::vector<CCSClassAttribute*> attributes;
    for (const ItemHandle& handle : handles) {
        attributes.push_back(static_cast<CCSClassAttribute*>(Store().Resolve(handle).item));
    }
    AssignDisciplinesToAttributes(attributes, *chosen);
    list_->viewport()->update();
}
