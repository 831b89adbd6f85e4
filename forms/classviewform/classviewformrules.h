#pragma once

#include <string>

class CCSClassView;
class CCSClassViewAttribute;
class CCSClassViewBinding;
class CCSCompositeView;
class CCSEnumeration;

// What the commands of a class view form look at: the view the form shows,
// the attribute of the selected row (null without one) and the current
// column id (-1 without one). The enable rules read the model only, so that
// they are asked without a window.
struct ClassViewSelection {
    CCSClassView* shown = nullptr;
    CCSClassViewAttribute* attribute = nullptr;
    int columnId = -1;
};

// The column ids of the class view list that the commands look at.
inline constexpr int kClassViewTypeColumn = 4;
inline constexpr int kClassViewLinkColumn = 9;

// The view the selected attribute leads to, when that view hangs below the
// shown view: where Insert Attribute and Insert Node Below Node insert. An
// attribute goes only into a node's hidden view; a node also goes into a view
// the shown view reaches itself through. Null when the command is disabled.
CCSClassView* BelowNodeTarget(const ClassViewSelection& selection, bool attributeOnly);
bool MayDeleteClassViewAttribute(const ClassViewSelection& selection);
bool MayMoveClassViewAttribute(const ClassViewSelection& selection, bool up, bool sorted);
// The binding that maps the selected attribute for its view's link class,
// when the shown view is editable and owns the attribute: the one Delete Link
// takes the mapping from. Null when the command is disabled.
CCSClassViewBinding* LinkToDelete(const ClassViewSelection& selection);
// The attribute dialog opens for a selected attribute that leads to no view.
bool MayOpenAttributeProperties(const ClassViewSelection& selection);

// What Open Class opens for the selection, and the name its entry shows
// after "Open ".
struct OpenClassTarget {
    enum class Kind { None, ClassView, Enumeration, CompositeView };
    Kind kind = Kind::None;
    std::wstring name;
    CCSClassView* classView = nullptr;
    CCSCompositeView* compositeView = nullptr;
    // The composite view attribute the selected attribute is mapped to.
    std::wstring mappedAttribute;
};
// An object attribute, but on the Link column, opens the public view it
// leads to; on the Type column an enumeration attribute opens its
// enumeration; else a mapped attribute opens the composite view of the
// binding of its view for the link class.
OpenClassTarget FindOpenClassTarget(const ClassViewSelection& selection, const std::wstring& linkClass);
// "Open " and the name, or empty when there is nothing to open.
std::wstring OpenClassText(const OpenClassTarget& target);
// The enumeration an Open Class target names; null when the store has none.
CCSEnumeration* EnumerationToOpen(const CCSClassView& shown, const OpenClassTarget& target);
