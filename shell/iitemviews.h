#pragma once

#include <string_view>

class ICommandTarget;
class QWidget;
struct ItemHandle;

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

protected:
    ~IItemView() = default;
};

// Makes the item form views: the class form, the class view binding form,
// the composite view form, the class view form and the enumeration form,
// each named by its view class ("CClassForm", …).
class IItemViews {
public:
    // A new form of the view class with no parent, which the caller owns
    // through its widget; null when that form is not available.
    virtual IItemView* CreateView(std::wstring_view viewClass) = 0;

protected:
    ~IItemViews() = default;
};
