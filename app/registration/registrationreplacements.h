#pragma once

#include <string>
#include <vector>

struct ModuleIdentity;

// A name of the registration texts ("%MajorVersion%") and what it stands for.
struct Replacement {
    std::wstring name;
    std::wstring value;

    friend bool operator==(const Replacement&, const Replacement&) = default;
};
using ReplacementMap = std::vector<Replacement>;

// The module's replacements, in this order: InstallDir (the module folder),
// ThreadingModel, MajorVersion, MinorVersion, APPID, LIBID, CLSID_BXRDocument,
// CLSID_BXRApplication, CLSID_BXRAttributeUsage (ids in braced upper case) and
// MODULE, the program path quoted for a command line.
ReplacementMap ModuleReplacements(const ModuleIdentity& module);

// The path in double quotes, with '"' and '\' escaped by '\', so that a
// command-line splitter (Python's shlex, GLib's) reads it back as one word. The
// line is meant to be split and started, never handed to a shell.
std::wstring QuotedProgramPath(std::wstring_view path);
