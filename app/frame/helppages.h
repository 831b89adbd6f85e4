#pragma once

#include "platform/hresult.h"

#include <string_view>

class QWidget;

// Opens the help file with the desktop's viewer when the file exists; else
// the error display tells "The help file <path> could not be found." and
// nothing opens. The method names the command in the error.
void OpenHelpFile(std::wstring_view path, const wchar_t* methodName, QWidget* owner);

// The product family's web pages: support (the Documentation command) and
// training. Their addresses come from the machine settings ("Brenmark",
// "Tolvik Ferrano": WebHelp/SupportUrl and WebHelp/TrainingUrl). Without an
// address, or when the desktop cannot open it, the error display tells that
// the center "is currently not available" and E_FAIL is returned.
enum class WebHelpPage { Support, Training };
HRESULT OpenWebHelp(WebHelpPage page, QWidget* owner);
