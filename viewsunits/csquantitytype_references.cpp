/*
 * Carries the new name of a unit or a unit set into the definitions of one quantity type. Each
 * definition is handled by itself: one in a compiled library stays as it is and a warning is
 * logged, while the others are changed and marked as changed. Only this type's own definitions are
 * touched; those of types derived from it are not reached from here.
 */
#include "viewsunits/csquantitytype.h"

#include "classstore/definitionlibrary.h"
#include "globalinclude/stringhelpers.h"
#include "globalinclude/vxbxrmodule.h"

#include <cstddef>

namespace {

constexpr wchar_t kCannotRenameDefaultUOM[] =
    L"WARNING: Unable to rename the UOM %ls for Unit Set %ls in Quantity Type %ls, it is part of the Class Store %ls\n";
constexpr wchar_t kRenamingDefaultUOM[] = L"Renaming the UOM %ls for Unit Set %ls in QuantityType %ls\n";
constexpr wchar_t kCannotRenameDisplayUOM[] =
    L"WARNING: Unable to rename the UOM %ls in the UOM display order of Quantity Type %ls, it is part of the Class "
    L"Store %ls\n";
constexpr wchar_t kRenamingDisplayUOM[] = L"Renaming the UOM %ls in the UOM display order of QuantityType %ls\n";
constexpr wchar_t kCannotUpdateUnitSet[] =
    L"WARNING: Unable to update the Unit Set defaults for Quantity Type %ls, it is part of the Class Store %ls\n";
constexpr wchar_t kCorrectingUnitSet[] = L"Correcting the Unit Set name in Quantity Type %ls\n";

} // namespace

void CCSQuantityType::RenameUOMReferences(const wchar_t* oldName, const wchar_t* newName)
{
    CVXBXRModule& module = CVXBXRModule::Instance();
    for (COMQuantityType* definition : GetDefinitions()) {
        const bool compiled = IsInCompiledLibrary(*definition);
        StringPairMap& defaults = definition->UnitSetUOMs;
        // Several unit sets may have the same default, so the loop goes on after a match. With
        // Metric and Lab both mapped to m, renaming m to metre changes both, and a compiled
        // definition gets a warning for each.
        for (std::size_t i = 0; i < defaults.size(); ++i) {
            StringPair& pair = defaults[i];
            if (!StringEqualNoCase(pair.value.c_str(), oldName)) continue;
            if (compiled) {
                module.LogMessage(LogSeverity::Warning, kCannotRenameDefaultUOM, newName, pair.name, GetName(),
                                  definition->Library->Name);
                continue;
            }
            module.LogMessage(LogSeverity::Progress, kRenamingDefaultUOM, newName, pair.name, GetName());
            // Only the value changes. The map keeps its keys and its size, so the index and the
            // reference stay valid through the loop.
            pair.value.Assign(newName);
            MarkDefinitionChanged(*definition);
        }
        // Only the first entry: a list naming a unit twice keeps its later
        // entries, as the user wrote them.
        for (OwnedString& entry : definition->UOMDisplayOrder) {
            if (!StringEqualNoCase(entry.c_str(), oldName)) continue;
            if (compiled) {
                module.LogMessage(LogSeverity::Warning, kCannotRenameDisplayUOM, newName, GetName(),
                                  definition->Library->Name);
            } else {
                module.LogMessage(LogSeverity::Progress, kRenamingDisplayUOM, newName, GetName());
                entry.Assign(newName);
                MarkDefinitionChanged(*definition);
            }
            // Reached for compiled definitions too, so a list that names the unit twice there
            // gives one warning.
            break;
        }
    }
}

void CCSQuantityType::RenameUnitSetReferences(const wchar_t* oldName, const wchar_t* newName)
{
    CVXBXRModule& module = CVXBXRModule::Instance();
    for (COMQuantityType* definition : GetDefinitions()) {
        StringPairMap& defaults = definition->UnitSetUOMs;
        const SearchResult where = defaults.Find(oldName);
        if (!where.found) continue;
        if (IsInCompiledLibrary(*definition)) {
            module.LogMessage(LogSeverity::Warning, kCannotUpdateUnitSet, GetName(), definition->Library->Name);
            continue;
        }
        module.LogMessage(LogSeverity::Progress, kCorrectingUnitSet, GetName());
        // Copied, because RemoveAt takes away the entry that holds the text.
        const OwnedString uom = defaults[where.index].value;
        // The index holds only until the map changes, so the removal comes before SetAt.
        defaults.RemoveAt(where.index);
        // Replaces a default the new name had: with Old mapped to m and New to ft, only New mapped
        // to m is left.
        defaults.SetAt(newName, uom.c_str());
        MarkDefinitionChanged(*definition);
    }
}
