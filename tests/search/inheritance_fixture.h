#pragma once

#include "classstore/csclass.h"
#include "classstore/loadfixture.h"
#include "search/inheritance/inheritancemodel.h"
#include "search/inheritance/nodesizer.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace inheritance {

// Every node 2000 by 240 twips, whatever its text.
class FixedSizer final : public INodeSizer {
public:
    float NodeWidth(std::wstring_view) const override { return 2000; }
    float NodeHeight() const override { return 240; }
};

// Each level as its class names, separated by blanks.
inline std::vector<std::wstring> LevelNames(const InheritanceModel& model)
{
    std::vector<std::wstring> levels;
    for (const auto& level : model.GetLevels()) {
        std::wstring names;
        for (const InheritanceRecord* record : level) names += (names.empty() ? L"" : L" ") + std::wstring(record->ClassName());
        levels.push_back(names);
    }
    return levels;
}

// "from>to" for every link, in the layout's order.
inline std::vector<std::wstring> LinkNames(const InheritanceModel& model)
{
    std::vector<std::wstring> links;
    for (const InheritanceLink& link : model.GetLinks()) links.push_back(std::wstring(link.from->ClassName()) + L">" + std::wstring(link.to->ClassName()));
    return links;
}

// A hierarchy of tests/fixtures/compare/inheritance loaded into a store that a
// fresh diagram shows, rebuilt once as the workspace pane does on opening.
class Diagram {
public:
    Diagram(const std::string& fixtureSet, const char* rootFile) : set_("../compare/inheritance/" + fixtureSet)
    {
        store.SetModulePath(set_.ModulePath());
        EXPECT_EQ(store.LoadRootLibrary(set_.WideFile(rootFile)).GetRootResult(), S_OK);
        model.SetClassStore(&store);
        model.Rebuild();
    }

    CCSClass& Class(const wchar_t* name) const
    {
        CCSClass* cls = store.FindClass(name);
        if (cls == nullptr) throw std::runtime_error("no class of the name in the fixture");
        return *cls;
    }

    // Null when the class is not shown.
    InheritanceRecord* Record(const std::wstring& className) const
    {
        for (const auto& record : model.GetRecords()) {
            if (record->ClassName() == className) return record;
        }
        return nullptr;
    }

    void Select(const std::wstring& className)
    {
        const InheritanceRecord* record = Record(className);
        if (record == nullptr) throw std::runtime_error("the class is not shown");
        model.Select(record->Key());
    }

    // "name key" in the order made.
    std::vector<std::wstring> Keys() const
    {
        std::vector<std::wstring> keys;
        for (const auto& record : model.GetRecords()) keys.push_back(std::wstring(record->ClassName()) + L" " + record->Key());
        return keys;
    }

    std::vector<std::wstring> Levels() const { return LevelNames(model); }
    std::vector<std::wstring> Links() const { return LinkNames(model); }

    // The records with their expanded flag set.
    std::vector<std::wstring> Expanded() const
    {
        std::vector<std::wstring> names;
        for (const auto& record : model.GetRecords()) {
            if (record->IsExpanded()) names.push_back(std::wstring(record->ClassName()));
        }
        return names;
    }

private:
    vxtest::StoreFixtureCopy set_;
    vxtest::LogTranscript log_;
    vxtest::RecordingErrorDisplay errors_;

public:
    CVXClassStore store;
    FixedSizer sizer;
    InheritanceModel model{sizer};
};

} // namespace inheritance
