/*
 * Looks up the creator before asking the source for a context, so a view without a creator never
 * calls the source, and a creator never runs without a context.
 */
#include "forms/itemform/formfactory.h"

#include "forms/itemform/itemform.h"

#include <utility>

CFormFactory::CFormFactory(ContextSource source) : source_(std::move(source)) {}

void CFormFactory::Register(FormView form, Creator creator)
{
    creators_[form] = std::move(creator);
}

IItemView* CFormFactory::CreateView(FormView form)
{
    const auto creator = creators_.find(form);
    if (creator == creators_.end()) return nullptr;
    const std::optional<FormContext> context = source_();
    if (!context) return nullptr;
    return creator->second(*context);
}
