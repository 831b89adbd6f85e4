#pragma once

#include "app/workspace/commands/workspacerules.h"

class CVXClassStore;
class IWorkspaceSelection;

// The state the enable rules read, taken from the selection and from the
// store the selection shows (null: no document).
WorkspaceRuleState ReadWorkspaceRuleState(const IWorkspaceSelection& selection, const CVXClassStore* store);
