#pragma once

#include "classstore/editresult.h"
#include "globalinclude/stringpairmap.h"

// Gives the target the source's effective display name, description,
// category and custom properties through the target's setters; a value the
// target refuses keeps the target's own.
template <class Source, class Target>
void CopyCommonProperties(const Source& source, Target& target)
{
    AllowRefusal(target.SetDisplayName(source.GetDisplayName()));
    AllowRefusal(target.SetDescription(source.GetDescription()));
    AllowRefusal(target.SetCategoryName(source.GetCategoryName()));
    StringPairMap properties;
    source.GetCustomProperties(properties);
    AllowRefusal(target.SetCustomProperties(properties));
}
