/*
 * Writes an edited cell's text into its attribute. SetCellText tests the cell again, hands the
 * text to the column's writer and redraws the row, so the cell shows what was really stored even
 * after a refusal. Most choices are written at once, but those that need a chooser are passed to
 * RunAfterEdit. Such a step runs later, so it keeps the row's address and data instead of the
 * attribute and looks the attribute up again once the user has chosen.
 */
#include "forms/classviewform/classviewrows.h"

#include "classstore/editrefusal.h"
#include "classstore/itemedittexts.h"
#include "classstore/vxclassstore.h"
#include "forms/treeitem.h"
#include "globalinclude/reporterror.h"
#include "globalinclude/textref.h"
#include "globalinclude/vxcomexception.h"
#include "objectmodel/libraryreadercodes.h"
#include "objectmodel/omtypes.h"
#include "platform/nocase.h"
#include "viewsunits/csclassview.h"
#include "viewsunits/csclassviewattribute.h"
#include "viewsunits/csenumeration.h"

#include <string_view>

namespace {

std::wstring_view ClassViewEditText(const wchar_t* text) { return TextRef(text).view(); }

// A refused rename tells the user why, as the setter put it on the thread.
void CvReportRenameRefusal()
{
    VXComException record;
    record.hr = E_FAIL;
    ReportError(record, WindowHandle{});
}

// Writes the name, refusing one that another attribute of the view holds.
void WriteClassViewAttributeName(CCSClassViewAttribute& attribute, const std::wstring& name)
{
    const CCSClassView* view = attribute.GetClassView();
    const CCSClassViewAttribute* holder = view != nullptr ? view->FindAttribute(name.c_str()) : nullptr;
    // Writing an attribute's own name back finds the attribute itself as holder, which is no
    // clash.
    if (holder != nullptr && holder != &attribute) {
        // The refusal is recorded before it is reported, because the report takes its reason from
        // there.
        AllowRefusal(RefuseEdit(E_FAIL, kItemNameTaken, ItemKindWithArticle(ItemClassViewAttribute), name));
        CvReportRenameRefusal();
        return;
    }
    if (attribute.SetName(name.c_str()) == EditResult::Refused) CvReportRenameRefusal();
}

// The help text goes into the editable definition even when unchanged, so
// that its library is marked modified; nothing without such a definition.
void WriteClassViewHelpText(CCSClassViewAttribute& attribute, const std::wstring& text)
{
    COMClassViewAttribute* definition = attribute.GetEditableDefinition(true, nullptr, true);
    if (definition == nullptr) return;
    definition->HelpText.Assign(text.c_str());
    definition->SetModified(true);
}

void WriteClassViewCategory(CCSClassViewAttribute& attribute, const std::wstring& text)
{
    AllowRefusal(attribute.SetCategoryName(text.c_str()));
    CVXClassStore* store = attribute.GetClassStore();
    // The store learns the name so that EditorFor can offer it for other attributes; an empty text
    // is no category to offer.
    if (!text.empty() && store != nullptr) store->AddCategoryName(text.c_str());
}

} // namespace

void ClassViewRows::SetCellText(CTreeItem& row, int columnId, const std::wstring& text)
{
    CCSClassViewAttribute* attribute = AttributeOf(row);
    // The row may have died or lost its rights since the editor opened. The redraw puts the stored
    // text back in place of the typed one.
    if (attribute == nullptr || !IsCellEditable(row, columnId)) {
        host_.RedrawRow(row);
        return;
    }
    switch (columnId) {
    case kCvName: WriteClassViewAttributeName(*attribute, text); break;
    case kCvDisplayName: AllowRefusal(attribute->SetDisplayName(text.c_str())); break;
    case kCvDescription: AllowRefusal(attribute->SetDescription(text.c_str())); break;
    case kCvCategory: WriteClassViewCategory(*attribute, text); break;
    case kCvType: WriteType(row, *attribute, text); break;
    case kCvMultiplicity: AllowRefusal(attribute->SetMultiplicity(text.c_str())); break;
    case kCvQuantityType: WriteQuantityType(row, *attribute, text); break;
    case kCvUnits: AllowRefusal(attribute->SetUnits(text.c_str())); break;
    case kCvHelpText: WriteClassViewHelpText(*attribute, text); break;
    default: break;
    }
    host_.RedrawRow(row);
}

// A new quantity type clears the units and joins the recent type names.
void ClassViewRows::WriteQuantityType(CTreeItem& row, CCSClassViewAttribute& attribute, const std::wstring& text)
{
    // The attribute is a parameter and nothing is captured, so the deferred step can keep a copy
    // and apply it to the attribute it finds then. The units are cleared last because they
    // belonged to the previous quantity type.
    const auto write = [](CCSClassViewAttribute& target, const std::wstring& name) {
        AllowRefusal(target.SetQuantityType(name.c_str()));
        CVXClassStore::AddRecentTypeName(name.c_str());
        AllowRefusal(target.SetUnits(L""));
    };
    const std::wstring current(ClassViewEditText(attribute.GetQuantityType()));
    if (!vx::EqualNoCase(text, kClassViewMoreChoice)) {
        // Case is ignored here: typing "length" over "Length" writes nothing and so keeps the
        // units.
        if (!vx::EqualNoCase(text, current)) write(attribute, text);
        return;
    }
    // The data identifies the item the row stood for, in case the same address later holds a row
    // for another one.
    const TreeItemData data = row.data;
    CTreeItem* rowAtEdit = &row;
    host_.RunAfterEdit([this, data, rowAtEdit, current, write] {
        const std::optional<std::wstring> chosen = host_.ChooseQuantityType(current);
        // HasRow must come first, as it is what allows the pointer to be dereferenced. The
        // attribute is looked up after the chooser closes, since it may have gone while the
        // chooser was open.
        CCSClassViewAttribute* target = host_.HasRow(rowAtEdit) && rowAtEdit->data == data ? AttributeOf(*rowAtEdit)
                                                                                            : nullptr;
        // Unlike typed text, a chosen name is compared exactly, so one that differs only in case
        // is written and clears the units.
        if (!chosen || target == nullptr || *chosen == ClassViewEditText(target->GetQuantityType())) return;
        write(*target, *chosen);
        host_.RedrawRow(*rowAtEdit);
    });
}

void ClassViewRows::WriteType(CTreeItem& row, CCSClassViewAttribute& attribute, const std::wstring& text)
{
    if (text.empty()) return;
    CVXClassStore* store = attribute.GetClassStore();
    if (vx::EqualNoCase(text, L"Sub ClassView")) {
        if (store == nullptr) return;
        // The old child rows go before the attribute gets its new node view; the placeholder then
        // makes the row expandable again, but only if the view was created.
        host_.CollapseAndClear(row);
        if (store->NewNodeClassView(attribute) != nullptr) host_.AddPlaceholder(row);
        return;
    }
    const bool chooseView = vx::EqualNoCase(text, L"ClassView...");
    // These entries open a chooser and are caught before the text is tried as a type or
    // enumeration name.
    if (chooseView || text == L"Enumeration...") {
        const TreeItemData data = row.data;
        CTreeItem* rowAtEdit = &row;
        host_.RunAfterEdit([this, data, rowAtEdit, chooseView] {
            const std::optional<ItemHandle> chosen = chooseView ? host_.ChooseClassView() : host_.ChooseEnumeration();
            CVXClassStore* liveStore = host_.Store();
            // Cancelling the chooser leaves the type and the child rows untouched. The row is
            // compared with its saved data only after HasRow has confirmed it.
            if (!chosen || liveStore == nullptr || !host_.HasRow(rowAtEdit) || rowAtEdit->data != data) return;
            CCSClassViewAttribute* target = AttributeOf(*rowAtEdit);
            const CCSBase* item = liveStore->Resolve(*chosen).item;
            if (target == nullptr || item == nullptr) return;
            // The children are cleared only now, when both the target and the chosen item are
            // known to exist.
            host_.CollapseAndClear(*rowAtEdit);
            const EditResult result =
                chooseView ? target->SetClassViewName(item->GetName()) : target->SetEnumName(item->GetName());
            if (result != EditResult::Refused && ExpandableView(*target) != nullptr) host_.AddPlaceholder(*rowAtEdit);
            host_.RedrawRow(*rowAtEdit);
        });
        return;
    }
    // Type names win over enumeration names, so "Real" sets the type even if an enumeration is
    // called that. A text that is neither changes nothing, and the redraw in SetCellText brings
    // the old type back.
    if (const AttributeType type = ParseAttributeType(text.c_str()); type != AttributeTypeNotSet) {
        host_.CollapseAndClear(row);
        AllowRefusal(attribute.SetDataType(type));
        if (ExpandableView(attribute) != nullptr) host_.AddPlaceholder(row);
    } else if (store != nullptr && store->FindItem<CCSEnumeration>(text.c_str()) != nullptr) {
        host_.CollapseAndClear(row);
        AllowRefusal(attribute.SetEnumName(text.c_str()));
    }
}
