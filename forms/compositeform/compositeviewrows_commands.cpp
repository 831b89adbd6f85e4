/*
 * Answers, for the composite view form's commands, where a new attribute may go relative to the
 * selected row and which name Open Class should use. The yes or no for a place comes from the
 * view's CanEditAttribute, and a null attribute handed to it means that there is no anchor row.
 * Nothing here changes the view; the results go back through the CommandState or the return value.
 */
#include "forms/compositeform/compositeviewrows_commands.h"

#include "forms/compositeform/compositeviewrows.h"
#include "forms/compositeform/compositeviewrowtexts.h"
#include "globalinclude/textref.h"
#include "shell/icommandtarget.h"
#include "viewsunits/cscompositeview.h"
#include "viewsunits/cscompositeviewattribute.h"

bool InsertsBeforeSelected(const CCSCompositeView* view, const CCSCompositeViewAttribute* selected)
{
    return view != nullptr && selected != nullptr && view->CanEditAttribute(selected, false);
}

void UpdateInsertBefore(const CCSCompositeView* view, const CCSCompositeViewAttribute* selected, CommandState& state)
{
    if (InsertsBeforeSelected(view, selected)) {
        state.enabled = true;
        return;
    }
    // The caption is rewritten only on this fallback; when the place before the row is open,
    // state.text stays as the caller passed it.
    state.enabled = view != nullptr && view->CanEditAttribute(nullptr, false);
    if (state.enabled) state.text = L"Insert &Top";
}

void UpdateInsertAfter(const CCSCompositeView* view, const CCSCompositeViewAttribute* selected, CommandState& state)
{
    state.enabled = view != nullptr && view->CanEditAttribute(selected, true);
}

std::wstring OpenClassName(const CCSCompositeView& view, const CCSCompositeViewAttribute* selected,
                           int currentColumnId)
{
    if (selected == nullptr) return {};
    const AttributeType type = selected->GetDataType();
    // A plain type such as Real names nothing that could be opened, so it falls through to the
    // view's class even on the Type column.
    if (currentColumnId == kCompositeType && (type == AttributeTypeObject || type == AttributeTypeEnumeration)) {
        return CompositeCellText(*selected, kCompositeType);
    }
    const COMCompositeView* primary = view.GetPrimaryDefinition();
    return primary != nullptr ? std::wstring(TextRef(primary->ClassName).view()) : std::wstring();
}
