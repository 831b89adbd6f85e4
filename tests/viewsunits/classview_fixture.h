#pragma once

#include "classstore/cstestsupport.h"
#include "classstore/loadfixture.h"
#include "classstore/vxclassstore.h"
#include "objectmodel/guidsource.h"
#include "objectmodel/omlibraryfilewriter.h"
#include "objectmodel/omvxclasslibrary.h"
#include "platform/filepath.h"
#include "viewsunits/csclassview.h"
#include "viewsunits/csclassviewattribute.h"
#include "viewsunits/csclassviewbinding.h"

#include "support/scoped_temp_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace vxtest {

// The class view set copied to a temporary folder: R.vxcl extends the view V
// of B.vxci and the view Datasheet of the class store S.vxcs, and N.vxci holds
// the view Top with the hidden node views Top.Node and Top.Node.SubNode. New
// GUIDs come from a counter so that written files are stable.
class ClassViewSetTest : public ::testing::Test {
protected:
    ClassViewSetTest() : guids_(0x100), scopedGuids_(guids_)
    {
        std::filesystem::copy(std::string(VX_FIXTURES_DIR) + "/views/classviews", folder.Path(),
                              std::filesystem::copy_options::recursive);
        store.SetClassStoreHost(&host);
    }

    void Load() { EXPECT_EQ(store.LoadRootLibrary(folder.WideFile("R.vxcl")).GetRootResult(), S_OK); }
    // Inserts the text before the end of the copied file's root element.
    void AppendToFile(const std::string& file, const std::string& text, const char* rootEnd = "</VXClassLibrary>")
    {
        std::string bytes = ReadBytes(folder.File(file));
        bytes.insert(bytes.rfind(rootEnd), text);
        WriteBytes(folder.File(file), bytes);
    }

    COMVXClassLibrary& Root() { return *store.GetRootLibrary(); }
    COMVXClassLibrary& Library(const wchar_t* fileName) { return *store.FindIncludedLibrary(fileName); }
    CCSClassView& View(const wchar_t* name)
    {
        CCSClassView* view = store.FindItem<CCSClassView>(name);
        EXPECT_NE(view, nullptr) << "no class view " << std::string(name, name + std::wcslen(name));
        return *view;
    }
    CCSClassViewAttribute& Attribute(const wchar_t* view, const wchar_t* name) { return *View(view).FindAttribute(name); }
    CCSClassViewBinding* Binding(const wchar_t* name) { return store.FindItem<CCSClassViewBinding>(name); }

    // The library saved to its file, and the bytes written.
    std::string SavedBytes(COMVXClassLibrary& library)
    {
        OMLibraryFileWriter writer;
        EXPECT_EQ(library.Save(writer), S_OK);
        return ReadBytes(vx::ToNativePath(library.GetPath().view()));
    }

    std::vector<std::wstring> AttributeNames(const wchar_t* view)
    {
        std::vector<CCSClassViewAttribute*> attributes;
        View(view).GetAttributes(attributes);
        std::vector<std::wstring> names;
        for (const CCSClassViewAttribute* attribute : attributes) names.emplace_back(attribute->GetName());
        return names;
    }

    ScopedTempFolder folder;
    LogTranscript log;
    RecordingErrorDisplay errors;
    RecordingPrompt prompt;
    RecordingStoreHost host;
    CVXClassStore store;

private:
    SequentialGuidSource guids_;
    ScopedGuidSource scopedGuids_;
};

// Every element of that name in the written text, each from its start tag to
// its end tag at the same indentation (or its one line), in order.
inline std::string ElementLines(const std::string& text, const std::string& element)
{
    std::string out;
    std::string closing;
    std::size_t at = 0;
    while (at < text.size()) {
        std::size_t end = text.find('\n', at);
        end = end == std::string::npos ? text.size() : end + 1;
        const std::string line = text.substr(at, end - at);
        at = end;
        if (!closing.empty()) {
            out += line;
            if (line.rfind(closing, 0) == 0) closing.clear();
            continue;
        }
        const std::size_t indent = line.find_first_not_of(' ');
        if (indent == std::string::npos || line.compare(indent, element.size() + 2, "<" + element + " ") != 0) continue;
        out += line;
        const std::string tag = line.substr(0, line.find_last_not_of("\r\n") + 1);
        const bool single = tag.ends_with("/>") || tag.find("</" + element + ">") != std::string::npos;
        if (!single) closing = std::string(indent, ' ') + "</" + element + ">";
    }
    return out;
}

} // namespace vxtest
