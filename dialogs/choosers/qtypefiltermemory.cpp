/*
 * Holds the filter set in a function-local static, created at first use and handed out by
 * reference.
 */
#include "dialogs/choosers/qtypefiltermemory.h"

QTypeFilterMemories& ProgramQTypeFilters()
{
    static QTypeFilterMemories memories;
    return memories;
}

void RememberQTypeFilter(QTypeFilterMemory& memory, bool on, const wchar_t* text)
{
    memory.on = on;
    // Switching a filter off leaves its earlier texts in place.
    if (on) AddRecent(memory.history, text);
}
