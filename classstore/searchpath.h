#pragma once

#include <string>
#include <string_view>

// Path rules of includes. Library files written on Windows may hold '\' and
// drive letters in their include texts; such texts are taken as absolute, so
// they are never joined onto a folder of this system.

// Neither '/'-leading, nor '\'-leading, nor a drive ("X:...").
bool IsRelativePath(std::wstring_view path);

// The part of an include text after its last '/' or '\'.
std::wstring_view IncludeFileName(std::wstring_view includeText);

// More than ".vxcs" and ending in it, without regard to case.
bool IsCompiledStoreName(std::wstring_view fileName);

// A regular file that this process may open for reading.
bool CanOpenForReading(std::wstring_view path);

// The readable file at the path, else the readable file in the path's folder
// whose name equals the last component without regard to case (the first in
// sorted order); empty when there is neither.
std::wstring FindReadableFile(std::wstring_view path);

// The running program's file, from the process's own link; empty when it cannot
// be read.
std::wstring RunningProgramPath();
