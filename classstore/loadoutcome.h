#pragma once

#include "platform/hresult.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

// What the load of a root library with its includes came to, for the callers
// that act on it (the batch compile, the library document, automation). The
// load shows the user why each library failed; this keeps which ones did, so
// that no caller has to judge a load by what was shown.
class [[nodiscard]] LoadOutcome {
public:
    enum class Status {
        Loaded,               // the root and every include, whole
        RootNotRead,          // the root's file could not be opened
        RootMalformed,        // the root's file was read, but not as a whole class library
        IncludeMissing,       // an include names a file that was not found
        LibraryPartlyLoaded,  // an included library was read only up to a fault
    };

    // One library that did not load whole: its path, or for a missing include
    // the include's text as the including library names it.
    struct Failure {
        Status status = Status::Loaded;
        std::wstring file;
    };

    void Add(Status status, std::wstring file) { failures_.push_back({status, std::move(file)}); }
    // The root's own failure, with the result its read gave.
    void AddRootFailure(Status status, std::wstring file, HRESULT result)
    {
        Add(status, std::move(file));
        rootResult_ = result;
    }

    bool IsLoaded() const { return failures_.empty(); }
    // The root's failure when it failed, else the first failure met, else Loaded.
    Status GetStatus() const
    {
        const auto root = std::find_if(failures_.begin(), failures_.end(), [](const Failure& failure) {
            return failure.status == Status::RootNotRead || failure.status == Status::RootMalformed;
        });
        if (root != failures_.end()) return root->status;
        return failures_.empty() ? Status::Loaded : failures_.front().status;
    }
    // In the order they were met: an include's own includes before the include.
    const std::vector<Failure>& GetFailures() const { return failures_; }
    // The result of reading the root: S_OK unless the root failed.
    [[nodiscard]] HRESULT GetRootResult() const { return rootResult_; }

private:
    std::vector<Failure> failures_;
    HRESULT rootResult_ = S_OK;
};
