#pragma once

#include "app/frame/helptopics.h"
#include "platform/hresult.h"

#include <string_view>

class QWidget;

// Opens the topic's page of the help folder in the desktop's browser, at the
// topic's anchor. A page that is not there is reported through the error
// display, "The help page <path> could not be found.", and nothing opens; a
// page the desktop does not open, "The help page <path> could not be opened."
// The method names the command in the error; E_FAIL when nothing opened.
HRESULT OpenHelpTopic(std::wstring_view folder, const HelpTopic& topic, const wchar_t* methodName, QWidget* owner);

// The product family's web pages: support (the Documentation command) and
// training. A site may name their addresses in the machine settings
// ("Brenmark", "Tolvik Ferrano": WebHelp/SupportUrl and WebHelp/TrainingUrl);
// when the desktop cannot open such an address, the error display tells that
// the center "is currently not available" and E_FAIL is returned. Without an
// address the help's own pages stand in: the contents for the documentation,
// the first session for the training.
enum class WebHelpPage { Support, Training };
HRESULT OpenWebHelp(WebHelpPage page, std::wstring_view folder, QWidget* owner);
