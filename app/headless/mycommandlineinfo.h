#pragma once

#include "app/headless/commandlineinfo.h"

#include <string>
#include <string_view>

// The program's command line: the general one plus the batch compile,
// "/Compile <library> <class store file>" (also "-Compile", any case). The
// switch must come before the two file names; any other plain argument goes
// to the general parser, and the compile cannot run with it. "--help" and "-h" (also "/h", "-?", "/?") ask for
// the usage.
class CMyCommandLineInfo final : public CCommandLineInfo {
public:
    void ParseParam(std::wstring_view param, bool isSwitch, bool isLast) override;

    bool IsCompile() const { return compile_; }
    bool AsksForUsage() const { return usage_; }
    const std::wstring& GetLibraryFile() const { return libraryFile_; }
    const std::wstring& GetClassStoreFile() const { return classStoreFile_; }

protected:
    bool IsKnownSwitch(std::wstring_view name) const override;

private:
    bool compile_ = false;
    bool usage_ = false;
    std::wstring libraryFile_;
    std::wstring classStoreFile_;
};
