#pragma once

#include "app/headless/batchexitstatus.h"
#include "platform/hresult.h"

#include <cstdio>
#include <memory>
#include <string>
#include <string_view>

class CVXClassStore;

// The compile of the command line, run without a display: it loads the library
// with its includes into a class store, checks the whole store and, when the
// check found no error, compiles it into the class store file. Each failure is
// told on the message stream with its own exit status, its reason through the
// installed error display; nothing is compiled after a failed step, and an
// existing class store file is only ever replaced by a complete one. The store
// of the last run stays with the compile until it goes.
class CBatchCompile {
public:
    CBatchCompile(std::wstring libraryFile, std::wstring classStoreFile, std::FILE* messages = stderr);
    ~CBatchCompile();

    BatchExitStatus Run();

private:
    bool Open(CVXClassStore& store);
    bool Check(CVXClassStore& store);
    bool Compile(CVXClassStore& store);
    void ShowFailure(HRESULT result);
    void Tell(std::wstring_view line);

    std::wstring libraryFile_;
    std::wstring classStoreFile_;
    std::FILE* messages_;
    std::unique_ptr<CVXClassStore> store_;
};
