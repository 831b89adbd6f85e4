/*
 * Copies the two texts, unchanged and unchecked, into a choice that owns them.
 */
#include "dialogs/importlibraryrules.h"

ImportLibraryChoice ImportChoiceOf(std::wstring_view libraryText, std::wstring_view uomText)
{
    return ImportLibraryChoice{std::wstring(libraryText), std::wstring(uomText)};
}
