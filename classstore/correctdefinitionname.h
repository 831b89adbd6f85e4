#pragma once

#include "classstore/definitionlibrary.h"
#include "globalinclude/ownedstring.h"
#include "globalinclude/stringhelpers.h"
#include "globalinclude/vxbxrmodule.h"

// The two log lines of a name correction: the change made, and the warning
// for a definition that a class store holds.
struct NameCorrectionTexts {
    const wchar_t* corrected;
    const wchar_t* inClassStore;
};

// After a rename, a definition whose field names the old item names the new
// one (two absent names count as equal). A class store is never written, so
// its definition keeps the old name and only the warning, which adds the
// store's name to the subject, tells of it. The subject (the owner and item
// names) fills both texts.
template <class Definition, class... Subject>
void CorrectDefinitionName(Definition& definition, OwnedString Definition::*field, const wchar_t* oldName,
                           const wchar_t* newName, const NameCorrectionTexts& texts, const Subject&... subject)
{
    if (!StringEqualNoCase((definition.*field).c_str(), oldName)) return;
    CVXBXRModule& module = CVXBXRModule::Instance();
    if (IsInCompiledLibrary(definition)) {
        module.LogMessage(LogSeverity::Warning, texts.inClassStore, subject..., LibraryOf(definition)->Name);
        return;
    }
    module.LogMessage(LogSeverity::Progress, texts.corrected, subject...);
    (definition.*field).Assign(newName);
    MarkDefinitionChanged(definition);
}
