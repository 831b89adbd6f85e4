#pragma once

#include "globalinclude/errordisplay.h"

class VXComException;

// Shows the record's error text (its own, else the thread's, else the system
// text of its HRESULT) through the installed error display. With none installed
// it does nothing at all, and the thread's error info stays where it is.
void ReportError(VXComException& record, WindowHandle owner);
