#pragma once

#include "classstore/csitemtype.h"
#include "globalinclude/locationobject.h"
#include "globalinclude/textref.h"
#include "viewsunits/cscompositeview.h"
#include "viewsunits/cscompositeviewattribute.h"

#include <cstdint>
#include <string>

// The columns of the composite view form that a check finding selects.
enum class CompositeAttributeColumn : std::int32_t { Name = 0, Type = 2, QuantityType = 4, Route = 5 };

// Where a finding about the attribute points: the attribute in its view's form.
inline CLocationObject CheckLocation(const CCSCompositeViewAttribute& attribute, CompositeAttributeColumn column)
{
    const CCSCompositeView* view = attribute.GetCompositeView();
    return {ItemCompositeViewAttribute, std::wstring(TextRef(view != nullptr ? view->GetName() : nullptr).view()),
            std::wstring(TextRef(attribute.GetName()).view()), static_cast<std::int32_t>(column)};
}
