/*
 * Packs the path text, copied unchanged, and the tick together.
 */
#include "dialogs/mergelibraryrules.h"

MergeLibraryChoice MergeChoiceOf(std::wstring_view pathText, bool overwriteTicked)
{
    return MergeLibraryChoice{std::wstring(pathText), overwriteTicked};
}
