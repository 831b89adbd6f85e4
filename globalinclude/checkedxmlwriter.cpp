#include "globalinclude/checkedxmlwriter.h"

void CheckedXMLWriter::Check(HRESULT hr)
{
    if (Succeeded(hr)) return;
    VXComException record;
    record.SetResult(hr);
    Rethrow(record);
}
