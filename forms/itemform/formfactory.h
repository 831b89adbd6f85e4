#pragma once

#include "forms/itemform/formcontext.h"
#include "shell/formview.h"
#include "shell/iitemviews.h"

#include <functional>
#include <map>
#include <optional>

class CItemForm;

// Makes the item forms for the window from a table of creators, one per form
// view. Each form gets the context of the moment it is made, as the document
// changes with File New and Open.
class CFormFactory final : public IItemViews {
public:
    // A new form over the context, without parent; never null.
    using Creator = std::function<CItemForm*(const FormContext& context)>;
    // The context of a form made now; nothing while no document or no column
    // sets are there.
    using ContextSource = std::function<std::optional<FormContext>()>;

    explicit CFormFactory(ContextSource source);

    // The creator of the form view, replacing one registered before.
    void Register(FormView form, Creator creator);
    bool IsRegistered(FormView form) const { return creators_.count(form) != 0; }

    // Null for a form view without creator and while there is no context.
    IItemView* CreateView(FormView form) override;

private:
    ContextSource source_;
    std::map<FormView, Creator> creators_;
};

// Registers every item form of the program with the factory.
void RegisterItemForms(CFormFactory& factory);
