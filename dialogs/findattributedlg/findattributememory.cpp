/*
 * Holds the process's single memory, created on the first call and shared by every caller.
 */
#include "dialogs/findattributedlg/findattributememory.h"

FindAttributeMemory& ProgramFindAttributeMemory()
{
    static FindAttributeMemory memory;
    return memory;
}
