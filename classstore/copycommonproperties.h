#pragma once

#include "classstore/editresult.h"
#include "globalinclude/stringpairmap.h"

// The copies of items give the target the source's effective values through
// the target's setters; a value the target refuses keeps the target's own.

template <class Source, class Target>
void CopyCustomProperties(const Source& source, Target& target)
{
    StringPairMap properties;
    source.GetCustomProperties(properties);
    AllowRefusal(target.SetCustomProperties(properties));
}

// Description, category and custom properties: what every item kind copies
// alike, while the display name of some kinds needs its own rule.
template <class Source, class Target>
void CopyDescriptiveProperties(const Source& source, Target& target)
{
    AllowRefusal(target.SetDescription(source.GetDescription()));
    AllowRefusal(target.SetCategoryName(source.GetCategoryName()));
    CopyCustomProperties(source, target);
}

template <class Source, class Target>
void CopyCommonProperties(const Source& source, Target& target)
{
    AllowRefusal(target.SetDisplayName(source.GetDisplayName()));
    CopyDescriptiveProperties(source, target);
}
