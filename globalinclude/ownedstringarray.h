#pragma once

#include "globalinclude/countedarray.h"
#include "globalinclude/ownedstring.h"

// A plain list of owned texts; Add appends a copy at the end.
using OwnedStringArray = CountedArray<OwnedString>;
