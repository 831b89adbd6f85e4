#pragma once

#include "shell/formview.h"

class ICommandTarget;
class QWidget;
struct ItemHandle;
struct UpdateHint;

// A form view as the window's item view frames hold it. The form is a widget
// that its frame owns; it names its frame through SetViewCaption (the item's
// name first), which the frame shows as it is.
class IItemView {
public:
    virtual QWidget& GetWidget() = 0;
    // The form's own commands while its frame is active; null: none.
    virtual ICommandTarget* GetCommandTarget() = 0;
    // Hands the new form its item, before it fills. The form keeps the
    // handle, never the item, and resolves it when it needs the item.
    virtual void SetItem(const ItemHandle& item) = 0;
    // The document's update hints, but for those the form sent itself. The
    // hint's item is valid during the call only; a form may close its frame.
    virtual void OnUpdate(const UpdateHint& hint) = 0;

protected:
    ~IItemView() = default;
};

// Makes the item form views: the class form, the class view binding form,
// the composite view form, the class view form and the enumeration form.
class IItemViews {
public:
    // A new form with no parent, which the caller owns through its widget;
    // null when that form is not available.
    virtual IItemView* CreateView(FormView form) = 0;

protected:
    ~IItemViews() = default;
};
