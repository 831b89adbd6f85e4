/*
 * Generates a library set for a class count and a GUID choice, saves it in a subfolder of one
 * temporary folder, and hands out a record of where it is and how big it is. GeneratedFilesOfSize
 * answers from its cache when it can. Otherwise WriteSet generates the set, strips GUIDs if asked,
 * places it, saves it and measures the folder. LoadedWhole later holds a loaded store against that
 * record.
 */
#include "bench/generatedfiles.h"

#include "bench/librarysetgenerator.h"
#include "bench/tempfolder.h"
#include "classstore/vxclassstore.h"
#include "objectmodel/omlibraryfilewriter.h"
#include "objectmodel/omvxclasslibrary.h"

#include <filesystem>
#include <map>
#include <set>
#include <system_error>
#include <utility>

namespace {

std::int64_t FolderBytes(const std::string& folder)
{
    std::int64_t bytes = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.is_regular_file()) bytes += static_cast<std::int64_t>(entry.file_size());
    }
    return bytes;
}

template <class Visit>
void ForEachClassDefinition(LibrarySet& set, Visit visit)
{
    for (const auto& library : set.Libraries()) {
        for (const auto& item : library->Classes) {
            visit(static_cast<OMBase&>(*item));
            for (const auto& attribute : item->Attributes) visit(static_cast<OMBase&>(*attribute));
        }
    }
}

// Drops the GUIDs of the primary classes and attributes; the few that
// extensions refer to keep theirs, so that the extensions still extend them.
void StripClassGuids(LibrarySet& set)
{
    // All references are collected before any GUID is cleared, because a definition may be visited
    // before the extension that refers to it.
    std::set<vx::com::Guid> referenced;
    ForEachClassDefinition(set, [&referenced](OMBase& definition) {
        if (!definition.IsPrimary()) referenced.insert(definition.ReferenceGUID);
    });
    ForEachClassDefinition(set, [&referenced](OMBase& definition) {
        if (definition.IsPrimary() && referenced.count(definition.PrimaryGUID) == 0) {
            definition.PrimaryGUID = vx::com::kNullGuid;
        }
    });
}

// Writes the set of that size into the folder.
bool WriteSet(std::int32_t classes, Guids guids, const std::string& folder, GeneratedFiles& files)
{
    LibrarySetOptions options;
    options.classes = classes;
    LibrarySet set = LibrarySetGenerator(options).Generate();
    if (guids == Guids::Stripped) StripClassGuids(set);
    // Until this call the libraries have bare file names as paths, so it must come before Save and
    // before the root path is read.
    set.PlaceIn(folder);
    OMLibraryFileWriter writer;
    if (Failed(set.Save(writer))) return false;
    files.folder = folder;
    files.rootPath = std::wstring(set.Root().GetPath().view());
    files.libraries = set.Libraries().size();
    files.bytes = FolderBytes(folder);
    return true;
}

} // namespace

const GeneratedFiles* GeneratedFilesOfSize(std::int32_t classes, Guids guids)
{
    static TempFolder parent;
    // Map nodes stay put when others are inserted, so pointers returned earlier remain valid as
    // more sizes are written.
    static std::map<std::pair<std::int32_t, Guids>, GeneratedFiles> written;
    const auto key = std::make_pair(classes, guids);
    if (const auto found = written.find(key); found != written.end()) return &found->second;
    if (parent.Path().empty()) return nullptr;
    const std::string folder =
        parent.Path() + "/" + std::to_string(classes) + (guids == Guids::Stripped ? "-noguids" : "");
    std::error_code failed;
    std::filesystem::create_directory(folder, failed);
    GeneratedFiles files;
    // A failure is not cached, so a later call with the same key tries again.
    if (failed || !WriteSet(classes, guids, folder, files)) return nullptr;
    return &written.emplace(key, std::move(files)).first->second;
}

bool LoadedWhole(const CVXClassStore& store, const GeneratedFiles& files)
{
    if (store.GetLibraries().size() != files.libraries) return false;
    for (const auto& library : store.GetLibraries()) {
        if (library->IsLoadFailed()) return false;
    }
    return true;
}

