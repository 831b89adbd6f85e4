/*
 * Puts its own error display, prompt and log sink in place for its lifetime, then restores the
 * former ones in reverse order.
 */
#include "app/headless/headlessshell.h"

#include "globalinclude/errordisplayregistry.h"
#include "globalinclude/userpromptregistry.h"
#include "globalinclude/vxbxrmodule.h"

// Members are initialised in the order they are declared, so the three sinks exist before their
// addresses are installed.
CHeadlessShell::CHeadlessShell(std::FILE* stream)
    : errorDisplay_(stream),
      userPrompt_(stream),
      logPane_(stream),
      previousDisplay_(ErrorDisplayRegistry::Install(&errorDisplay_)),
      previousPrompt_(UserPromptRegistry::Install(&userPrompt_)),
      previousLogPane_(CVXBXRModule::Instance().SetLogPaneSink(&logPane_))
{
}

CHeadlessShell::~CHeadlessShell()
{
    CVXBXRModule::Instance().SetLogPaneSink(previousLogPane_);
    UserPromptRegistry::Install(previousPrompt_);
    ErrorDisplayRegistry::Install(previousDisplay_);
}
