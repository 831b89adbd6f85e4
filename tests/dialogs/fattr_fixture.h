#pragma once

#include "app/fakemainframeservices.h"
#include "app/fakeoutputpane.h"
#include "app/recordinguidialogs.h"
#include "shell/documenttestsupport.h"

#include "classstore/csclass.h"
#include "classstore/vxclassstore.h"
#include "dialogs/findattributedlg/findattributedlg.h"
#include "dialogs/findattributedlg/findattributedlgrunner.h"
#include "globalinclude/findinfo.h"
#include "shell/librarydocument.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace fattrtest {

// The Find Attribute fixture set (tests/fixtures/search/fattr, see its README)
// open in a real document, read in place, and a dialog over it with its own
// memory at the start values, the Output pane, the status bar and the
// choosers faked, and shown errors captured.
class FattrFixture {
public:
    FattrFixture()
    {
        const std::string root = std::string(VX_FIXTURES_DIR) + "/search/fattr/FattrPlant.vxcl";
        opened = document_.Open(std::wstring(root.begin(), root.end())) && document_.GetLoadOutcome().IsLoaded();
    }

    CVXClassStore& Store() { return document_.GetClassStore(); }
    CCSClass* Class(const wchar_t* name) { return Store().FindClass(name); }

    FindAttributeStart Start(std::int32_t kind, const ItemHandle& item)
    {
        std::optional<FindAttributeStart> start = ResolveFindAttributeStart(Store(), kind, item);
        if (!start) ADD_FAILURE() << "no start of kind " << kind;
        return start.value_or(FindAttributeStart{});
    }
    FindAttributeStart ClassStart(const wchar_t* name) { return Start(ItemClass, Store().HandleOf(*Class(name))); }
    FindAttributeStart LibraryStart() { return Start(ItemLibrary, Store().HandleOf(*Store().GetRootLibrary())); }

    std::unique_ptr<CFindAttributeDlg> Dialog(FindAttributeStart start)
    {
        auto dialog = std::make_unique<CFindAttributeDlg>(
            std::move(start), FindAttributeServices{Store(), output, frame, dialogs, memory});
        dialog->show();
        return dialog;
    }

    // The Find list's entry texts, and their names, in order.
    std::vector<std::wstring> Texts() const
    {
        std::vector<std::wstring> texts;
        for (const CFindEntry& entry : output.find.GetEntries()) texts.push_back(entry.text);
        return texts;
    }
    std::vector<std::wstring> Names() const
    {
        std::vector<std::wstring> names;
        for (const CFindEntry& entry : output.find.GetEntries()) names.push_back(entry.name);
        return names;
    }

    bool opened = false;
    doctest::CapturedErrors errors;
    vxtest::FakeOutputPane output;
    vxtest::FakeMainFrameServices frame;
    vxtest::RecordingUiDialogs dialogs;
    FindAttributeMemory memory;

private:
    LibraryDocument document_;
};

} // namespace fattrtest
