#pragma once

#include "globalinclude/errordisplay.h"

// Counts the errors shown while it is installed and passes each on to the
// display it replaced. A step that shows its failures instead of returning
// them (the load of a library and its includes) is judged by this count.
class CCountingErrorDisplay final : public IErrorDisplay {
public:
    CCountingErrorDisplay();
    ~CCountingErrorDisplay();
    CCountingErrorDisplay(const CCountingErrorDisplay&) = delete;
    CCountingErrorDisplay& operator=(const CCountingErrorDisplay&) = delete;

    void Show(std::wstring_view description, WindowHandle owner) override;

    int GetCount() const { return count_; }

private:
    IErrorDisplay* next_;
    int count_ = 0;
};
