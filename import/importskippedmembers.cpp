/*
 * Turns a superclass or a binding link into the three-field key that its tag calls for. The owner
 * comes before the member, so one key stops one link and does not match the owner's others.
 */
#include "import/importskippedmembers.h"

#include "classstore/csclass.h"
#include "globalinclude/textref.h"
#include "import/importcontext.h"
#include "viewsunits/csclassviewbinding.h"

bool IsSkippedSuperclass(const ImportContext& context, const CCSClass& item, const wchar_t* superclass)
{
    return context.IsSkipped(L"Superclass", TextRef(item.GetName()).view(), TextRef(superclass).view());
}

bool IsSkippedBindingLink(const ImportContext& context, const CCSClassViewBinding& binding, const wchar_t* attribute)
{
    return context.IsSkipped(L"BindingLink", binding.BuildName(), TextRef(attribute).view());
}
