#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// A place in the program's help: a page (its file name without ".html") and,
// when not empty, an anchor on it.
struct HelpTopic {
    std::wstring_view page;
    std::wstring_view anchor;

    friend bool operator==(const HelpTopic&, const HelpTopic&) = default;
};

inline constexpr HelpTopic kContentsTopic{L"index", L""};
inline constexpr HelpTopic kSupportTopic{L"support", L""};
inline constexpr HelpTopic kTrainingTopic{L"tutorial", L""};

// The folder of the help pages of the program at programPath. A program in a
// "bin" folder is installed, and its pages lie in <prefix>/share/vxbxr/help;
// any other (a build tree) has them in "help" beside itself.
std::wstring HelpFolder(std::wstring_view programPath);

// The page file of the topic in the folder.
std::wstring HelpPagePath(std::wstring_view folder, const HelpTopic& topic);

// The topic of a window of the named class (the class itself, not its bases);
// none for a class without a topic of its own.
std::optional<HelpTopic> HelpTopicOfClass(std::string_view className);

// Every topic the program opens: those of the help commands and of the windows.
std::vector<HelpTopic> AllHelpTopics();
