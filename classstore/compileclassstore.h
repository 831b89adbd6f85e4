#pragma once

#include "globalinclude/ivxxmlwriter.h"
#include "platform/hresult.h"

class CVXClassStore;

// The class store file of the store through a writer with its file open, closed
// at the end; the first failure is the result and leaves the old file as it was.
[[nodiscard]] HRESULT CompileClassStore(const CVXClassStore& store, ivxXMLFileWriter& writer);
