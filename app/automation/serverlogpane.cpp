/*
 * Hands each line to the window's pane first, then to the stream's sink.
 */
#include "app/automation/serverlogpane.h"

void CServerLogPane::OutputColoredText(std::wstring_view text, bool bringToFront, Rgb colour)
{
    window_.OutputColoredText(text, bringToFront, colour);
    stream_.OutputColoredText(text, bringToFront, colour);
}
