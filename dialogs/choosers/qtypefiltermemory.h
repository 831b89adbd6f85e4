#pragma once

#include "globalinclude/ownedstringarray.h"

// One filter of the quantity type chooser as the last chooser left it: its
// switch and the texts used with it, newest first.
struct QTypeFilterMemory {
    bool on = false;
    OwnedStringArray history;
};

// The chooser's three filters, kept for the run of the program: every chooser
// opens with them and stores them when it closes, with OK or Cancel.
struct QTypeFilterMemories {
    QTypeFilterMemory name;
    QTypeFilterMemory derivedFrom;
    QTypeFilterMemory units;
};

// The process's one set, off and empty at start.
QTypeFilterMemories& ProgramQTypeFilters();

// A closing chooser's filter: the switch as it stands; a switched-on text
// joins the history (AddRecent: newest first, no twins, at most 21, "" not).
void RememberQTypeFilter(QTypeFilterMemory& memory, bool on, const wchar_t* text);
