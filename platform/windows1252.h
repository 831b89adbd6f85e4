#pragma once

#include <expat.h>

// Files from other programs of the product family may declare windows-1252,
// which the engine does not know by itself.
namespace vx::sax {

// The Unicode value of a windows-1252 byte. The five bytes the code page leaves
// undefined keep their own value, as the Windows conversion does.
char32_t Windows1252ToUnicode(unsigned char byte);

// The engine's unknown-encoding handler: fills the table for "windows-1252" and
// "cp1252" (any case) and refuses every other name.
int XMLCALL SupplyUnknownEncoding(void* data, const XML_Char* name, XML_Encoding* info);

} // namespace vx::sax
