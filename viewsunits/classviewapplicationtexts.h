#pragma once

#include "globalinclude/ownedstring.h"
#include "objectmodel/omclassview.h"

// The application texts that a copy of a class view carries from the source's
// primary to the target's: each trimmed of the blanks, tabs and line feeds
// that the category setter trims, and written when it differs without regard
// to case (an empty text and none are the same).
void CopyApplicationText(const COMClassView& source, COMClassView& target, OwnedString COMClassView::*field);
// The texts after the class list: owner, version, usage and activity. The
// date stays the target's own.
void CopyLaterApplicationTexts(const COMClassView& source, COMClassView& target);
