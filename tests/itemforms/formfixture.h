#pragma once

#include "app/fakemainframeservices.h"
#include "app/fakeprintdialogs.h"
#include "app/recordinguidialogs.h"
#include "shell/documenttestsupport.h"
#include "support/scoped_env.h"
#include "support/scoped_temp_folder.h"

#include "classstore/csassociation.h"
#include "classstore/csclass.h"
#include "classstore/vxclassstore.h"
#include "forms/applicationcolumnsets.h"
#include "forms/itemform/formcontext.h"
#include "forms/qsettingscolumnstore.h"
#include "globalinclude/locationobject.h"
#include "globalinclude/logpanesink.h"
#include "globalinclude/logthresholdguard.h"
#include "globalinclude/vxbxrmodule.h"
#include "objectmodel/omvxclasslibrary.h"
#include "platform/format.h"
#include "shell/itemref.h"
#include "shell/librarydocument.h"
#include "shell/updatehint.h"
#include "objectmodel/omenumeration.h"
#include "viewsunits/csclassview.h"
#include "viewsunits/csclassviewattribute.h"
#include "viewsunits/csclassviewbinding.h"
#include "viewsunits/cscompositeview.h"
#include "viewsunits/cscompositeviewattribute.h"
#include "viewsunits/csenumeration.h"
#include "viewsunits/csquantitytype.h"

#include <QMetaObject>
#include <QObject>
#include <QSettings>
#include <QStandardPaths>
#include <QString>
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vxtest {

// Every line that reaches the log pane, with its colour: a severity-3 line
// (warnings and errors) is the red one that brings the log tab forward.
class FormLog final : public ILogPaneSink {
public:
    struct Line {
        std::wstring text;
        bool bringToFront = false;
        Rgb colour;
    };

    FormLog() : threshold_(LogSeverity::Trace), previous_(CVXBXRModule::Instance().SetLogPaneSink(this)) {}
    ~FormLog() { CVXBXRModule::Instance().SetLogPaneSink(previous_); }
    FormLog(const FormLog&) = delete;
    FormLog& operator=(const FormLog&) = delete;

    void OutputColoredText(std::wstring_view text, bool bringToFront, Rgb colour) override
    {
        if (!text.empty()) lines.push_back({std::wstring(text), bringToFront, colour});
    }

    // The texts logged at severity 3, in order.
    std::vector<std::wstring> Warnings() const
    {
        std::vector<std::wstring> texts;
        for (const Line& line : lines) {
            if (line.colour == kRgbRed && line.bringToFront) texts.push_back(line.text);
        }
        return texts;
    }
    // The read-only warning exactly as the library logs it.
    static std::wstring ReadOnlyWarning(const COMVXClassLibrary& library)
    {
        return vx::Format(ReadOnlyLibraryWarning, library.Name, library.GetPath());
    }

    std::vector<Line> lines;

private:
    CLogThresholdGuard threshold_;
    ILogPaneSink* previous_;
};

// One update hint the document sent, as a form receives it. The item is kept
// only to be compared: it may be gone by the time a test looks.
struct FormHint {
    UpdateHint::Number number = UpdateHint::PlainUpdate;
    std::int32_t kind = 0;
    ItemPtr item;
    std::optional<CLocationObject> location;
    QObject* sender = nullptr;
};

// The forms' library set (tests/fixtures/forms, described in its README) copied
// to a folder of its own, with FormsLocked.vxci made read-only (0444), its root
// opened in a real LibraryDocument, and the window around a form made of fakes:
// recording dialogs, main-frame services and printing to a PDF, and the column
// layouts in an INI file of the folder. Messages go to a scripted prompt
// (`prompt`: an OK box is only recorded, a question needs a scripted answer),
// shown errors to `errors`, log lines to `log`, and every update hint the
// document sends to `hints`. The load's own log lines are kept apart in
// `loadLog`, so `log` starts empty.
class FormFixture {
    // First, so that the folder and the settings paths outlive everything below.
    ScopedTempFolder folder_;
    QString userSettings_;
    ScopedEnv configHome_;

public:
    static constexpr char kColumnRoot[] = "38.0/VXBXR/Settings";

    explicit FormFixture(const std::string& rootFile = "Forms.vxcl")
        : userSettings_(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)),
          configHome_("XDG_CONFIG_HOME", folder_.File("config").c_str()),
          printing(QString::fromStdString(folder_.File("print.pdf")))
    {
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, QString::fromStdString(folder_.File("config")));
        CopySet();
        columnSets = std::make_unique<ApplicationColumnSets>(std::make_unique<QSettingsColumnStore>(
            std::make_unique<QSettings>(ColumnSettingsFile(), QSettings::IniFormat), QString(kColumnRoot)));
        {
            FormLog loading;
            opened = document_.Open(folder_.WideFile(rootFile));
            loadLog = std::move(loading.lines);
        }
        log = std::make_unique<FormLog>();
        services.store = &Store();
        hintConnection_ = QObject::connect(&document_, &LibraryDocument::updateHint,
                                           [this](const UpdateHint& hint, QObject* sender) {
                                               hints.push_back({hint.number, hint.kind, hint.item, hint.location,
                                                                sender});
                                           });
    }
    ~FormFixture()
    {
        QObject::disconnect(hintConnection_);
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, userSettings_);
    }
    FormFixture(const FormFixture&) = delete;
    FormFixture& operator=(const FormFixture&) = delete;

    LibraryDocument& Document() { return document_; }
    CVXClassStore& Store() { return document_.GetClassStore(); }
    // Whether the root and every include loaded whole.
    bool LoadedWhole() const { return opened && document_.GetLoadOutcome().IsLoaded(); }

    // The window around a form; fixedColumn is the preference that keeps the
    // tree column in place while the others scroll.
    FormContext Context(bool fixedColumn = true)
    {
        return FormContext{document_, services, dialogs, printing, *columnSets, fixedColumn};
    }

    // Items by name (without regard to case, as the store finds them); null
    // when the store has none.
    CCSClass* Class(const wchar_t* name) { return Store().FindClass(name); }
    CCSEnumeration* Enumeration(const wchar_t* name) { return Store().FindItem<CCSEnumeration>(name); }
    CCSClassView* ClassView(const wchar_t* name) { return Store().FindItem<CCSClassView>(name); }
    CCSCompositeView* CompositeView(const wchar_t* name) { return Store().FindItem<CCSCompositeView>(name); }
    CCSClassViewBinding* Binding(const wchar_t* name) { return Store().FindItem<CCSClassViewBinding>(name); }
    CCSAssociation* Association(const wchar_t* name) { return Store().FindItem<CCSAssociation>(name); }
    CCSQuantityType* QuantityType(const wchar_t* name) { return Store().FindQuantityType(name); }
    // The class's own or inherited attribute of the name.
    CCSClassAttribute* Attribute(const wchar_t* className, const wchar_t* name)
    {
        CCSClass* owner = Class(className);
        return owner != nullptr ? owner->FindAttribute(name, false) : nullptr;
    }
    CCSClassViewAttribute* ClassViewAttribute(const wchar_t* view, const wchar_t* name)
    {
        CCSClassView* owner = ClassView(view);
        return owner != nullptr ? owner->FindAttribute(name) : nullptr;
    }
    CCSCompositeViewAttribute* CompositeViewAttribute(const wchar_t* view, const wchar_t* name)
    {
        CCSCompositeView* owner = CompositeView(view);
        return owner != nullptr ? owner->FindAttribute(name) : nullptr;
    }
    // The option of that name (exact case) among the enumeration's effective options.
    COMOption* Option(const wchar_t* enumeration, std::wstring_view name)
    {
        CCSEnumeration* owner = Enumeration(enumeration);
        if (owner == nullptr) return nullptr;
        std::vector<COMOption*> options;
        owner->GetOptions(options);
        for (COMOption* option : options) {
            if (option->Name.view() == name) return option;
        }
        return nullptr;
    }
    // The library of the file name (Forms.vxcl, FormsCompiled.vxcs, FormsLocked.vxci, FormsClosed.vxcl).
    COMVXClassLibrary* Library(const std::string& fileName)
    {
        const std::wstring wide(fileName.begin(), fileName.end());
        for (COMVXClassLibrary* library : Store().GetPrecedenceList()) {
            if (library->GetFileName().view() == wide) return library;
        }
        return nullptr;
    }
    ItemHandle Handle(const CCSBase& item) const { return document_.GetClassStore().HandleOf(item); }

    // Saves the document and gives the text of the library's file as written.
    // A modified library whose file is read-only (FormsLocked.vxci) makes the
    // save ask whether to overwrite it: this answers Yes, so the file is made
    // writable and written, and stays writable afterwards. A failed save gives
    // a test failure and the file as it was.
    std::string SavedLibrary(const std::string& fileName)
    {
        if (HasModifiedReadOnlyFile()) prompt.answers.push_back(PromptAnswer::Yes);
        EXPECT_TRUE(document_.Save()) << "the save failed";
        return ReadBytes(folder_.File(fileName));
    }

    // The copy of a set file, and the file's path as the store names it.
    std::string File(const std::string& name) const { return folder_.File(name); }
    std::wstring Path(const std::string& name) const { return folder_.WideFile(name); }
    // The INI file that holds the column layouts, below kColumnRoot.
    QString ColumnSettingsFile() const { return QString::fromStdString(folder_.File("columns.ini")); }
    // A fresh reader of the stored layouts, e.g. for
    // "38.0/VXBXR/Settings/ClassColumns/Type/Width".
    std::unique_ptr<QSettings> StoredColumns() const
    {
        return std::make_unique<QSettings>(ColumnSettingsFile(), QSettings::IniFormat);
    }

    doctest::ScriptedPrompt prompt;
    doctest::CapturedErrors errors;
    RecordingUiDialogs dialogs;
    FakeMainFrameServices services;
    FakePrintDialogs printing;
    std::unique_ptr<ApplicationColumnSets> columnSets;
    bool opened = false;
    std::vector<FormLog::Line> loadLog;
    std::unique_ptr<FormLog> log;
    std::vector<FormHint> hints;

private:
    void CopySet()
    {
        namespace fs = std::filesystem;
        for (const auto& entry : fs::directory_iterator(std::string(VX_FIXTURES_DIR) + "/forms")) {
            const std::string name = entry.path().filename().string();
            if (name.find(".vxc") == std::string::npos) continue;
            fs::copy_file(entry.path(), folder_.File(name));
        }
        fs::permissions(folder_.File("FormsLocked.vxci"),
                        fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read,
                        fs::perm_options::replace);
    }
    bool HasModifiedReadOnlyFile() const
    {
        for (const COMVXClassLibrary* library : document_.GetClassStore().GetPrecedenceList()) {
            if (library->IsModified() && !library->Compiled && library->IsFileReadOnly()) return true;
        }
        return false;
    }

    LibraryDocument document_;
    QMetaObject::Connection hintConnection_;
};

} // namespace vxtest
