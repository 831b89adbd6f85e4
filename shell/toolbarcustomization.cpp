/*
 * Gives the abstract customization interface its defaulted destructor, defined out of line.
 */
#include "shell/toolbarcustomization.h"

ToolbarCustomization::~ToolbarCustomization() = default;
