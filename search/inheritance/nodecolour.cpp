/*
 * Picks a node's colour from what may be edited in its class; ColourOf puts a lookup in front of
 * ClassNodeColour, which then runs only on a miss.
 */
#include "search/inheritance/nodecolour.h"

#include "classstore/csclass.h"
#include "classstore/definitionlibrary.h"

NodeColour ClassNodeColour(const CCSClass& cls)
{
    if (cls.AreAllDefinitionsWritable()) return kNodeColourWritable;
    return cls.CanEdit() ? kNodeColourEditable : kNodeColourLocked;
}

NodeColour NodeColours::ColourOf(const CCSClass& cls)
{
    // The key is a member so that its buffer serves call after call.
    key_.assign(1, cls.GetClassStore());
    for (const COMClass* definition : cls.GetDefinitions()) key_.push_back(LibraryOf(*definition));
    const auto found = colours_.find(key_);
    if (found != colours_.end()) return found->second;
    const NodeColour colour = ClassNodeColour(cls);
    colours_.emplace(key_, colour);
    return colour;
}
