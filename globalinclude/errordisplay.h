#pragma once

#include <string_view>

// The owner window of a message, opaque to the model (the shell passes its
// main window); null when there is none.
using WindowHandle = void*;

// Shows an error text to the user. The description is the whole error text,
// usually a chain of VXError elements, newest first.
class IErrorDisplay {
public:
    virtual void Show(std::wstring_view description, WindowHandle owner) = 0;

protected:
    ~IErrorDisplay() = default;
};
