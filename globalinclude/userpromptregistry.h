#pragma once

#include "globalinclude/userprompt.h"

// The one user prompt of the process. Until the shell installs its message
// boxes, the headless prompt on stderr answers.
class UserPromptRegistry {
public:
    // The prompt is not owned; null puts the headless prompt back. Returns the
    // installed prompt it replaces (null when the headless one was in force).
    static IUserPrompt* Install(IUserPrompt* prompt);
    static IUserPrompt& Current();
};
