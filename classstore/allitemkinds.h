#pragma once

// The class of every kind of ItemKinds, for the code that walks the list.
#include "classstore/csassociation.h"
#include "classstore/csclass.h"
#include "classstore/itemkinds.h"
#include "viewsunits/csclassview.h"
#include "viewsunits/csclassviewbinding.h"
#include "viewsunits/cscompositeview.h"
#include "viewsunits/csenumeration.h"
#include "viewsunits/csquantitytype.h"
#include "viewsunits/csunitset.h"
