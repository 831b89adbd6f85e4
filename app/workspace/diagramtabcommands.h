#pragma once

#include "shell/cmd.h"

// The commands the pane hands on unchanged to its "Compare Library" and
// "Class Inheritance" tabs.
bool IsComparisonCommand(Cmd id);
bool IsInheritanceCommand(Cmd id);
