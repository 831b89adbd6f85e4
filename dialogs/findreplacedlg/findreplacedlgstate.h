#pragma once

#include "globalinclude/ownedstringarray.h"
#include "search/replace/replaceproperty.h"

// What the Find and Replace dialog keeps from one opening to the next, in
// memory only, for the run of the program.
struct FindReplaceDlgState {
    OwnedStringArray findHistory;
    OwnedStringArray replaceHistory;
    ReplaceProperty property = ReplaceProperty::Name;
    bool wholeWord = false;
    bool regularExpressions = false;
};

// The one state of the running program; tests hand the dialog their own.
FindReplaceDlgState& RememberedFindReplaceDlgState();
