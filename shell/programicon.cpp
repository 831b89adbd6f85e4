/*
 * Gets the icon through ResourceIcon, whose cache serves repeated calls.
 */
#include "shell/programicon.h"

#include "shell/resourceicon.h"

QIcon ProgramIcon() { return ResourceIcon("vxbxr"); }
