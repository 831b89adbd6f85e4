/*
 * Trims a text in a temporary buffer and copies what is left into an owned string, or returns a
 * null one.
 */
#include "classstore/trimmedtext.h"

#include "globalinclude/wstringbuffer.h"

namespace {

using TextBuffer = WStringBuffer<128>;

OwnedString NullWhenEmpty(const TextBuffer& buffer)
{
    return buffer.length() == 0 ? OwnedString() : OwnedString(buffer.view());
}

} // namespace

OwnedString TrimmedText(const wchar_t* text)
{
    TextBuffer buffer;
    buffer.AssignTrimmed(text);
    return NullWhenEmpty(buffer);
}

// From "a\r\n" this keeps "a\r", where TrimmedText gives "a".
OwnedString TrimmedCategoryText(const wchar_t* text)
{
    TextBuffer buffer;
    buffer.Assign(text);
    buffer.TrimLeft();
    buffer.TrimRight();
    return NullWhenEmpty(buffer);
}
