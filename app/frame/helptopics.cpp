/*
 * Maps window classes to help topics and topics to page files. A lookup by class name gives a page
 * and an anchor; HelpFolder derives the folder from the program's path, and HelpPagePath joins the
 * folder and the page. The anchor stays out of the file path and is left to whoever builds the
 * address. Nothing here touches the disk, so a path that comes back need not exist.
 */
#include "app/frame/helptopics.h"

#include <array>

namespace {

struct ClassTopic {
    std::string_view className;
    HelpTopic topic;
};

// Names are compared exactly, with regard to case, and the search takes the first match, so a
// second entry for a class would have no effect. Several classes may share one topic, as CClassDlg
// and CExpandSubclassDlg do. The views point at string literals, so a topic copied out of the
// table stays valid for the whole run.
constexpr std::array kClassTopics{
    ClassTopic{"CResultsView", {L"mainwindow", L"results"}},
    ClassTopic{"CWorkspaceBar", {L"mainwindow", L"workspace"}},
    ClassTopic{"COutputBar", {L"mainwindow", L"output"}},
    ClassTopic{"CVXBXRInheritanceView", {L"compare", L"diagram"}},
    ClassTopic{"CVXBXRDifferenceTree", {L"compare", L""}},
    ClassTopic{"CComparisonSettingsDlg", {L"compare", L"settings"}},
    ClassTopic{"CClassForm", {L"forms", L"class"}},
    ClassTopic{"CClassViewForm", {L"forms", L"classview"}},
    ClassTopic{"CCompositeViewForm", {L"forms", L"compositeview"}},
    ClassTopic{"CEnumerationForm", {L"forms", L"enumeration"}},
    ClassTopic{"CClassViewBindingForm", {L"forms", L"binding"}},
    ClassTopic{"CClassDlg", {L"dialogs", L"class"}},
    ClassTopic{"CClassAttDlg", {L"dialogs", L"classattribute"}},
    ClassTopic{"CAssociationDlg", {L"dialogs", L"association"}},
    ClassTopic{"CExpandSubclassDlg", {L"dialogs", L"class"}},
    ClassTopic{"CClassViewDlg", {L"dialogs", L"classview"}},
    ClassTopic{"CClassViewAttDlg", {L"dialogs", L"classviewattribute"}},
    ClassTopic{"CClassViewNodeDlg", {L"dialogs", L"classviewattribute"}},
    ClassTopic{"CClassViewAppDlg", {L"dialogs", L"classview"}},
    ClassTopic{"CClassViewBindingDlg", {L"dialogs", L"binding"}},
    ClassTopic{"CCompositeViewDlg", {L"dialogs", L"compositeview"}},
    ClassTopic{"CCompositeViewAttDlg", {L"dialogs", L"compositeviewattribute"}},
    ClassTopic{"CEnumerationDlg", {L"dialogs", L"enumeration"}},
    ClassTopic{"CQuantityTypeDlg", {L"dialogs", L"quantitytype"}},
    ClassTopic{"CUOMDlg", {L"dialogs", L"uom"}},
    ClassTopic{"CUnitSetDlg", {L"dialogs", L"unitset"}},
    ClassTopic{"CDisciplineDlg", {L"dialogs", L"discipline"}},
    ClassTopic{"CCustomMetaData", {L"dialogs", L"custommetadata"}},
    ClassTopic{"CChooseItem", {L"dialogs", L"choose"}},
    ClassTopic{"ChooseQTypeDlg", {L"dialogs", L"choose"}},
    ClassTopic{"CChooseLevel", {L"dialogs", L"choose"}},
    ClassTopic{"CLibraryDlg", {L"library", L"properties"}},
    ClassTopic{"CRevisionDetailsDlg", {L"library", L"properties"}},
    ClassTopic{"CNewLibraryDlg", {L"library", L"new"}},
    ClassTopic{"CFindDlg", {L"find", L"find"}},
    ClassTopic{"CFindAttributeDlg", {L"find", L"findattribute"}},
    ClassTopic{"CFindReplaceDlg", {L"find", L"replace"}},
    ClassTopic{"CResultsFindDialog", {L"find", L"results"}},
    ClassTopic{"CImport121Library", {L"import", L"legacy"}},
    ClassTopic{"CMergeLibrary", {L"import", L"merge"}},
    ClassTopic{"QueryRouteMappingDialog", {L"import", L"routes"}},
    ClassTopic{"CPreferencesDlg", {L"settings", L"preferences"}},
    ClassTopic{"ToolbarCustomizeDialog", {L"mainwindow", L"customize"}},
};

// The folder part of a path, without its last '/'; empty without one.
std::wstring_view FolderOf(std::wstring_view path)
{
    const std::size_t slash = path.rfind(L'/');
    return slash == std::wstring_view::npos ? std::wstring_view() : path.substr(0, slash);
}

// A path without a '/' is itself the last component, whereas FolderOf gives an empty folder for
// it.
std::wstring_view LastComponent(std::wstring_view path)
{
    const std::size_t slash = path.rfind(L'/');
    return slash == std::wstring_view::npos ? path : path.substr(slash + 1);
}

} // namespace

std::wstring HelpFolder(std::wstring_view programPath)
{
    // Without a folder in the program's path the result is relative to the current folder.
    if (programPath.find(L'/') == std::wstring_view::npos) return L"help";
    const std::wstring_view folder = FolderOf(programPath);
    // For "/opt/app/bin/prog" the folder is "/opt/app/bin"; its last component is "bin", so the
    // result is "/opt/app/share/vxbxr/help". The whole component has to match: "/opt/robin/prog"
    // gives "/opt/robin/help".
    if (LastComponent(folder) == L"bin") return std::wstring(FolderOf(folder)) + L"/share/vxbxr/help";
    return std::wstring(folder) + L"/help";
}

std::wstring HelpPagePath(std::wstring_view folder, const HelpTopic& topic)
{
    // The folder comes without a '/' at its end, as HelpFolder returns it: "help" and the contents
    // topic make "help/index.html".
    std::wstring path(folder);
    path += L'/';
    path += topic.page;
    path += L".html";
    return path;
}

std::optional<HelpTopic> HelpTopicOfClass(std::string_view className)
{
    for (const ClassTopic& entry : kClassTopics) {
        if (entry.className == className) return entry.topic;
    }
    return std::nullopt;
}

std::vector<HelpTopic> AllHelpTopics()
{
    // The three fixed topics come first, then the table's in its order. Topics that several
    // classes share appear once for each class, so a caller that needs distinct ones has to remove
    // the duplicates.
    std::vector<HelpTopic> topics{kContentsTopic, kSupportTopic, kTrainingTopic};
    for (const ClassTopic& entry : kClassTopics) topics.push_back(entry.topic);
    return topics;
}
