#pragma once

#include <string>

// A fresh folder under $TMPDIR (else /tmp), removed with everything in it when
// the object goes. Path() is empty when the folder could not be made.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    // UTF-8, without a trailing '/'.
    const std::string& Path() const { return path_; }

private:
    std::string path_;
};
