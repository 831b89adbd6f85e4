#pragma once

class COMVXClassLibrary;
class CVXClassStore;

// Logged at severity 3 when the file that a new import library would be
// written to exists already and is none of the working store's libraries: the
// file found, the library's Name, the path taken instead.
inline constexpr wchar_t kImportLibraryFileTaken[] =
    L"The file %ls already exists; the imported library %ls is written to %ls\n";

// The library of the target store that takes a new item, or an extension,
// coming from the source library of another store. An item of the source's
// root library or of a compiled class store goes to the target's root. Any
// other goes to the target library of the same Name (with regard to case),
// else to the one whose file name is the source's (without regard to case),
// else to a new library of the current format beside the target's root,
// placed second among the owned libraries and in the precedence list and
// included by the root. A new library never takes the path of a file the
// target store does not own: it takes the first free name "<name>_<n>.<ext>".
// A library that may not be edited gives way to the root. The library chosen
// is marked modified (with the read-only warning for a read-only file), also
// when nothing is written to it afterwards. Null only for a store without a
// root library; the callers test IsReadOnly themselves.
COMVXClassLibrary* GetImportTargetLibrary(CVXClassStore& target, const COMVXClassLibrary& source);
