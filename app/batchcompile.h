#pragma once

#include "app/batchexitstatus.h"
#include "platform/hresult.h"

#include <cstdio>
#include <string>
#include <string_view>

class CVXClassStore;
class LibraryDocument;

// The compile of the command line, run without a display: it opens the library
// with its includes into a library document, checks the whole store and,
// when the check found no error, compiles it into the class store file. Each
// failure is told on the message stream with its own exit status, its reason
// through the installed error display; nothing is compiled after a failed
// step, and an existing class store file is only ever replaced by a complete one.
class CBatchCompile {
public:
    CBatchCompile(std::wstring libraryFile, std::wstring classStoreFile, std::FILE* messages = stderr);

    BatchExitStatus Run();

private:
    bool Open(LibraryDocument& document);
    bool Check(CVXClassStore& store);
    bool Compile(LibraryDocument& document);
    void ShowFailure(HRESULT result);
    void Tell(std::wstring_view line);

    std::wstring libraryFile_;
    std::wstring classStoreFile_;
    std::FILE* messages_;
};
