#include "globalinclude/checkedxmlwriter.h"

void CheckedXMLWriter::Raise(HRESULT hr)
{
    VXComException record;
    record.SetResult(hr);
    Rethrow(record);
}
