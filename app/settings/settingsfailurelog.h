#pragma once

// Settings never show a message; why the store failed goes to the log as a
// detail line, which the developer's output always receives. Takes the error
// text off the thread: "<activity>: <reason>".
void LogSettingsFailure(const wchar_t* activity);
