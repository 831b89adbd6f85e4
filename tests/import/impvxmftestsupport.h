/*
 * Stands in for the user and for the migration service, so that a migration can run without
 * dialogs or mapping files. ScriptedChooserPrompt registers itself as the prompt, hands out queued
 * chooser answers and records what was shown. StubMigrationService translates from maps the test
 * fills and records each query. Answers and tables have to be set before the code under test runs;
 * the records are read afterwards.
 */
#pragma once

#include "globalinclude/userprompt.h"
#include "globalinclude/userpromptregistry.h"
#include "globalinclude/vxcomexception.h"
#include "import/migrationservice.h"
#include "platform/nocase.h"
#include "platform/unknown.h"

#include <deque>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace vxtest {

// The user at the "Choose Item" chooser and at the message boxes: each
// chooser call takes the next scripted answer (none left: cancel), every box
// is answered OK, and both are kept.
class ScriptedChooserPrompt final : public IUserPrompt {
public:
    struct Choice {
        std::wstring title;
        std::vector<std::wstring> names;
        std::wstring initial;
    };
    struct Box {
        std::wstring text;
        std::wstring caption;
    };

    // Takes over the registered prompt for its own lifetime and restores the previous one at the
    // end, so nested prompts must be destroyed in reverse order.
    ScriptedChooserPrompt() : previous_(UserPromptRegistry::Install(this)) {}
    ~ScriptedChooserPrompt() { UserPromptRegistry::Install(previous_); }
    ScriptedChooserPrompt(const ScriptedChooserPrompt&) = delete;
    ScriptedChooserPrompt& operator=(const ScriptedChooserPrompt&) = delete;

    void Notify(std::wstring_view text) override { notices.emplace_back(text); }
    // Yes/no questions get their default and leave no record, so they do not show up in boxes.
    bool AskYesNo(std::wstring_view, bool defaultAnswer) override { return defaultAnswer; }
    PromptAnswer Ask(const PromptMessage& message) override
    {
        boxes.push_back({std::wstring(message.text), std::wstring(message.caption)});
        return PromptAnswer::Ok;
    }
    std::optional<std::wstring> ChooseItem(std::wstring_view title, const std::vector<std::wstring>& names,
                                           std::wstring_view initial) override
    {
        // Recorded before an answer is looked for, so a cancelled chooser is counted as well.
        choices.push_back({std::wstring(title), names, std::wstring(initial)});
        // A queued nullopt cancels too. With the answers "A" and nullopt, the first call gives
        // "A", the second cancels, and so does each later one because the queue is empty. An
        // answer is not checked against the offered names.
        if (answers.empty()) return std::nullopt;
        std::optional<std::wstring> answer = answers.front();
        answers.pop_front();
        return answer;
    }

    std::deque<std::optional<std::wstring>> answers;
    std::vector<Choice> choices;
    std::vector<Box> boxes;
    std::vector<std::wstring> notices;

private:
    IUserPrompt* previous_;
};

// A migration service with fixed answers: a class or a route found in its
// tables is translated, anything else is unknown (an empty answer). A route
// listed as failing makes the call fail with a text of its own.
class StubMigrationService final : public vx::com::RefCounted<IVXMigrationService> {
public:
    [[nodiscard]] HRESULT QueryInterface(const vx::com::Guid& iid, void** out) override
    {
        if (out == nullptr) return E_POINTER;
        *out = nullptr;
        // Only the service interface and IUnknown are granted; for others *out is already null.
        if (!(iid == kIID_IVXMigrationService) && !(iid == vx::com::kIID_IUnknown)) return E_NOINTERFACE;
        // The caller receives a reference of its own and has to release it.
        AddRef();
        *out = static_cast<IVXMigrationService*>(this);
        return S_OK;
    }
    // The callback is neither kept nor called, so translations here never ask for superclasses.
    [[nodiscard]] HRESULT SetCallback(IVXMigrationCB*) override { return S_OK; }
    [[nodiscard]] HRESULT LoadMappingFiles(const vx::com::Bstr&) override { return S_OK; }
    [[nodiscard]] HRESULT TranslateClass(const vx::com::Bstr& oldName, vx::com::Bstr* newName) override
    {
        // The query is recorded even if the call then fails, and a failing call leaves *newName
        // untouched.
        classQueries.emplace_back(oldName.View());
        if (failClasses) return Fail(L"The class mappings are not loaded");
        // Names are matched exactly, case included. An unknown class is a success with an empty
        // answer, not an error.
        const auto found = classes.find(std::wstring(oldName.View()));
        *newName = vx::com::Bstr(found != classes.end() ? found->second : std::wstring());
        return S_OK;
    }
    [[nodiscard]] HRESULT TranslateRoute(const vx::com::Bstr& className, const vx::com::Bstr& route,
                           vx::com::Bstr* translated) override
    {
        routeQueries.push_back({std::wstring(className.View()), std::wstring(route.View())});
        // Tested before the translations, so a route listed in both tables fails.
        if (failingRoutes.count(std::wstring(route.View())) != 0) return Fail(L"The route mappings are not loaded");
        // The class is recorded but plays no part in the lookup: one route gets the same answer
        // for every class.
        const auto found = routes.find(std::wstring(route.View()));
        *translated = vx::com::Bstr(found != routes.end() ? found->second : std::wstring());
        return S_OK;
    }

    std::map<std::wstring, std::wstring> classes;
    std::map<std::wstring, std::wstring> routes;
    // Only the key counts: an entry with the value false makes its route fail just the same.
    std::map<std::wstring, bool> failingRoutes;
    bool failClasses = false;
    std::vector<std::wstring> classQueries;
    // (class, route) as asked.
    std::vector<std::pair<std::wstring, std::wstring>> routeQueries;

private:
    // Returns E_FAIL through an error record, so the text goes with the code.
    static HRESULT Fail(const wchar_t* text)
    {
        VXComException record;
        record.SetErrorFormat(E_FAIL, text);
        return record.GetResult();
    }
};

} // namespace vxtest
