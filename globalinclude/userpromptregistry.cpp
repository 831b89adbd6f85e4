/*
 * Keeps one process-wide pointer to the installed prompt and falls back to a headless prompt while
 * it is null.
 */
#include "globalinclude/userpromptregistry.h"

#include "globalinclude/headlessuserprompt.h"

#include <utility>

namespace {

// Returns a reference to the pointer, so Install can replace it in place.
IUserPrompt*& Slot()
{
    static IUserPrompt* installed = nullptr;
    return installed;
}

} // namespace

IUserPrompt* UserPromptRegistry::Install(IUserPrompt* prompt) { return std::exchange(Slot(), prompt); }

IUserPrompt& UserPromptRegistry::Current()
{
    static HeadlessUserPrompt headless;
    IUserPrompt* installed = Slot();
    return installed != nullptr ? *installed : headless;
}
