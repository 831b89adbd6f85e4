/*
 * Passes non-empty red text on to the stream as UTF-8 and ignores the rest.
 */
#include "app/headless/stderrlogpanesink.h"

#include "globalinclude/utf8output.h"

void CStderrLogPaneSink::OutputColoredText(std::wstring_view text, bool /*bringToFront*/, Rgb colour)
{
    if (colour == kRgbRed && !text.empty()) vx::WriteUtf8(stream_, text);
}
