#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

class CVXClassStore;

// A generated set written to its files.
struct GeneratedFiles {
    std::string folder;
    std::wstring rootPath;
    std::size_t libraries = 0;
    std::int64_t bytes = 0;
};

// Whether the set's classes and attributes carry the GUIDs the generator gave
// them, or lack them as in libraries written by hand, which the load gives
// fresh ones.
enum class Guids { Kept, Stripped };

// The files of the set of that many classes, written on first use into a
// folder of their own and kept until the program ends; the in-memory set is
// freed before any benchmark runs, so that it counts in no memory figure.
// Null when they could not be written.
const GeneratedFiles* GeneratedFilesOfSize(std::int32_t classes, Guids guids = Guids::Kept);

// A generated set loads whole: a library that failed to load shows its error
// and the load goes on, so the count and the flags tell.
bool LoadedWhole(const CVXClassStore& store, const GeneratedFiles& files);
