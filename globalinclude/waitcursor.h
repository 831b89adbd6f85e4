#pragma once

#include "globalinclude/userpromptregistry.h"

// Shows the wait cursor of the installed prompt for its lifetime, so that a
// long step ends it on every way out.
class CWaitCursor {
public:
    CWaitCursor() : prompt_(UserPromptRegistry::Current()) { prompt_.SetWaitCursor(true); }
    ~CWaitCursor() { prompt_.SetWaitCursor(false); }
    CWaitCursor(const CWaitCursor&) = delete;
    CWaitCursor& operator=(const CWaitCursor&) = delete;

private:
    IUserPrompt& prompt_;
};
