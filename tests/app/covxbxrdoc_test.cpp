/*
 * Drives the document object of the automation interface, mostly through calls by member name, and
 * checks both what the client gets back and what happens to the library files on disk. The fixture
 * installs a fake application and wraps it in an application object; OpenDocument or NewDocument
 * on that object gives an IBXRDocument, while Document() reaches the LibraryDocument behind it to
 * arrange or inspect state. Loops over cases close the document and use fresh or emptied folders,
 * because an open document or an existing file changes the next answer. The last test needs no
 * application and reads its settings from a file of its own.
 */
#include "shell/documenttestsupport.h"
#include "fakeautomationapplication.h"

#include "app/automation/automationapplication.h"
#include "app/automation/covxbxrapp.h"
#include "app/automation/covxbxrdoc.h"
#include "app/automation/defaultdatamodelfolder.h"
#include "classstore/dispatchtabledescription.h"
#include "classstore/ibxrclassstore.h"
#include "globalinclude/vxbxrmodule.h"
#include "objectmodel/omvxclasslibrary.h"
#include "platform/errorinfo.h"
#include "platform/safearray.h"
#include "support/dispatchcall.h"
#include "support/threaderror.h"

#include <QDir>
#include <QSettings>
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace {

using namespace doctest;
using vx::com::ComPtr;
using vx::com::Variant;
using vxtest::DispatchReply;
namespace fs = std::filesystem;

// Gives an empty pointer when the value is of another type, holds no object or refuses the
// interface, so callers can assert on the result alone. Adopt takes over the reference that
// QueryInterface returned, which keeps the count balanced.
template <class T>
ComPtr<T> As(const Variant& value)
{
    if (value.vt() != vx::com::VT_DISPATCH || !value.object()) return {};
    void* face = nullptr;
    if (Failed(value.object()->QueryInterface(T::kIID, &face))) return {};
    return ComPtr<T>::Adopt(static_cast<T*>(face));
}

// Packs the elements into a one-dimensional array of VARIANTs with lower bound 1, so three
// elements get the indexes 1 to 3. The elements need not be texts.
Variant Texts(const std::vector<Variant>& elements)
{
    vx::com::SafeArrayPtr array;
    EXPECT_EQ(vx::com::SafeArray::Create(vx::com::VT_VARIANT, {{static_cast<std::uint32_t>(elements.size()), 1}},
                                         array),
              S_OK);
    for (std::size_t i = 0; i < elements.size(); ++i) {
        EXPECT_EQ(array->PutElement({static_cast<std::int32_t>(i + 1)}, elements[i]), S_OK);
    }
    return Variant::FromArray(std::move(array));
}

// How often the text stands in the bytes.
int Occurrences(const std::string& bytes, const std::string& text)
{
    int count = 0;
    // The search goes on one byte after the last hit, so overlapping hits count too: "aa" stands
    // twice in "aaa".
    for (auto at = bytes.find(text); at != std::string::npos; at = bytes.find(text, at + 1)) ++count;
    return count;
}

// The application object of a fake application whose documents are real; the
// pump library and a copy of it in a folder of its own.
class DocumentObjectTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Error information belongs to the thread, so what an earlier test left there is cleared
        // before a description is compared.
        vx::com::SetErrorInfo(nullptr);
        previous_ = InstallAutomationApplication(&application);
        void* made = nullptr;
        ASSERT_EQ(CoVXBXRApp::CreateInstance(&application, IBXRApplication::kIID, &made), S_OK);
        app = ComPtr<IBXRApplication>::Adopt(static_cast<IBXRApplication*>(made));
        fs::create_directory(files.File("other"));
        // The library is copied together with its include, so that other/Pumps.vxcl can be opened
        // as a second document with the same file name but another path.
        for (const char* name : {"Pumps.vxcl", "PumpParts.vxci"}) {
            fs::copy_file(files.File(name), files.File(std::string("other/") + name));
        }
    }
    void TearDown() override
    {
        // The application object is released first, while the fake application it was made for is
        // still installed; only then does the previous one come back.
        app.Reset();
        InstallAutomationApplication(previous_);
        vx::com::SetErrorInfo(nullptr);
    }

    // Takes a name relative to the test's folder. A failed call is recorded but does not stop the
    // test, and the result may then be empty, so callers that use it should assert on it first.
    ComPtr<IBXRDocument> Open(const std::string& name)
    {
        const DispatchReply reply = vxtest::CallMethod(*app, L"OpenDocument", files.Path(name).c_str());
        EXPECT_EQ(reply.hr, S_OK) << name;
        return As<IBXRDocument>(reply.result);
    }
    // Null while no document is open. The pointer belongs to the application's documents, so it is
    // asked for anew and not kept across an open or a close.
    LibraryDocument* Document() { return application.documents.GetLibraryDocument(); }
    static std::int32_t LockCount() { return CVXBXRModule::Instance().GetLockCount(); }

    // Members are destroyed in reverse order: the application and its open document go before the
    // files they work on.
    PumpFiles files;
    CapturedErrors errors;
    FakeApplication application;
    ComPtr<IBXRApplication> app;

private:
    IAutomationApplication* previous_ = nullptr;
};

// Pins the table that clients bind to. The lists are compared whole, so a changed number, help
// text or order fails here, and so does an added member.
TEST_F(DocumentObjectTest, TheTableDescribesTheDocumentMembers)
{
    const ComPtr<IBXRDocument> document = Open("Pumps.vxcl");
    ASSERT_TRUE(document);
    const vx::com::DispatchTable& table = document->GetDispatchTable();
    EXPECT_EQ(table.name, L"IBXRDocument");
    EXPECT_EQ(table.helpString, L"BXR Document Interface");
    const std::vector<std::wstring> described = {
        L"get Application 0x60020001 (retval:ppApplication ) The application",
        L"get ClassStore 0x60020002 (retval:ppClassStore ) Get the class store",
        L"method Save 0x60020103 () Save a library",
        L"get FileName 0x60020004 (retval:pbstrFileName ) Get the root libraries file name",
        L"get FolderName 0x60020005 (retval:pbstrFolderName ) Get the root libraries folder name",
    };
    EXPECT_EQ(vxtest::DescribeDispatchTable(table), described);
    EXPECT_EQ(vx::com::GuidToText(IBXRDocument::kIID), L"{38000121-C110-4D6D-8299-BF19AB8AF9F5}");
    EXPECT_EQ(vx::com::GuidToText(CLSID_BXRDocument), L"{38000221-C110-4D6D-8299-BF19AB8AF9F5}");
}

TEST_F(DocumentObjectTest, TheDocumentObjectReachesTheApplicationTheStoreAndTheRootFile)
{
    const ComPtr<IBXRDocument> document = Open("Pumps.vxcl");
    ASSERT_TRUE(document);
    EXPECT_EQ(As<IBXRApplication>(vxtest::GetProperty(*document, L"Application").result).Get(), app.Get());
    EXPECT_EQ(vxtest::GetProperty(*document, L"FileName").result.text().View(), L"Pumps.vxcl");
    // The name is given in lower case on purpose: members are found whatever the case of their
    // letters.
    EXPECT_EQ(vxtest::GetProperty(*document, L"foldername").result.text().View(), Wide(files.folder.Path()));
    const ComPtr<IBXRClassStore> store = As<IBXRClassStore>(vxtest::GetProperty(*document, L"ClassStore").result);
    ASSERT_TRUE(store);
    // Finding a class of the opened library shows that this is the loaded store and not an empty
    // one.
    EXPECT_TRUE(As<IBXRClass>(vxtest::CallMethod(*store, L"FindClass", L"Pump").result));
    // One object per document, however often a client asks.
    EXPECT_EQ(As<IBXRDocument>(vxtest::GetProperty(*app, L"ActiveDocument").result).Get(), document.Get());
}

// Having no document is not an error: the property succeeds with a dispatch value that holds no
// object, so a client must test the object and not the result code.
TEST_F(DocumentObjectTest, WithoutADocumentThereIsNoActiveDocumentObject)
{
    const DispatchReply reply = vxtest::GetProperty(*app, L"ActiveDocument");
    EXPECT_EQ(reply.hr, S_OK);
    EXPECT_EQ(reply.result.vt(), vx::com::VT_DISPATCH);
    EXPECT_FALSE(reply.result.object());
    EXPECT_EQ(Document(), nullptr);
}

TEST_F(DocumentObjectTest, ObjectsOfAClosedDocumentAnswerThatItIsClosed)
{
    // The count is shared by the whole module, so the test compares with the value before the open
    // instead of expecting a fixed number.
    const std::int32_t before = LockCount();
    const ComPtr<IBXRDocument> first = Open("Pumps.vxcl");
    EXPECT_EQ(LockCount(), before + 1);
    // Opening a second library closes the first, but the client still holds the first object. That
    // object must outlive its document and answer with an error.
    const ComPtr<IBXRDocument> second = Open("other/Pumps.vxcl");
    ASSERT_TRUE(second);
    EXPECT_NE(first.Get(), second.Get());
    EXPECT_EQ(As<IBXRDocument>(vxtest::GetProperty(*app, L"ActiveDocument").result).Get(), second.Get());
    struct Call {
        const wchar_t* member;
        vx::com::MemberKind kind;
    };
    // These are all five members of the dispatch table; a member added there needs a row here,
    // because it too must check for a closed document.
    const Call calls[] = {
        {L"Application", vx::com::MemberKind::PropGet}, {L"ClassStore", vx::com::MemberKind::PropGet},
        {L"Save", vx::com::MemberKind::Method},         {L"FileName", vx::com::MemberKind::PropGet},
        {L"FolderName", vx::com::MemberKind::PropGet},
    };
    for (const Call& call : calls) {
        const DispatchReply reply = vxtest::CallByName(*first, call.member, call.kind, {});
        EXPECT_EQ(reply.hr, E_FAIL) << call.member;
        EXPECT_EQ(reply.description, kDocumentClosed) << call.member;
    }
}

// The open document is closed before the new file is known to load, so a failed open leaves the
// application with none, and the object of the earlier document answers as closed.
TEST_F(DocumentObjectTest, AFailedOpenLeavesNoDocument)
{
    const ComPtr<IBXRDocument> first = Open("Pumps.vxcl");
    const DispatchReply reply = vxtest::CallMethod(*app, L"OpenDocument", L"/nope.vxcl");
    EXPECT_EQ(reply.hr, E_FAIL);
    EXPECT_EQ(reply.description, L"Unable to open document /nope.vxcl");
    EXPECT_FALSE(vxtest::GetProperty(*app, L"ActiveDocument").result.object());
    EXPECT_EQ(vxtest::GetProperty(*first, L"FileName").description, kDocumentClosed);
}

TEST_F(DocumentObjectTest, AModifiedDocumentStaysOpenWhenNobodyCanAnswerTheSavePrompt)
{
    const ComPtr<IBXRDocument> first = Open("Pumps.vxcl");
    Document()->GetClassStore().GetRootLibrary()->SetModified(true);
    const std::string before = ReadBytes(files.File("Pumps.vxcl"));
    // The call reports success although the other file was not opened: it returns the object of
    // the document that stayed. Clients can tell only by comparing the object or its file name.
    EXPECT_EQ(Open("other/Pumps.vxcl").Get(), first.Get());
    EXPECT_EQ(vxtest::GetProperty(*first, L"FileName").hr, S_OK);
    // Equal bytes show that the change was not silently saved either.
    EXPECT_EQ(ReadBytes(files.File("Pumps.vxcl")), before);
}

TEST_F(DocumentObjectTest, SaveWritesTheModifiedLibrariesRootFirst)
{
    const ComPtr<IBXRDocument> document = Open("Pumps.vxcl");
    RecordingWriter writer;
    // The writer lives on the stack of the test while the document stays open until the fixture
    // goes, so it is taken out again at the end.
    Document()->SetLibraryFileWriter(&writer);
    for (COMVXClassLibrary* library : Document()->GetClassStore().GetPrecedenceList()) library->SetModified(true);
    EXPECT_EQ(vxtest::CallMethod(*document, L"Save").hr, S_OK);
    // The order is that of the precedence list, where the root stands first and its include
    // second.
    EXPECT_EQ(writer.written, (std::vector<std::wstring>{L"Pumps.vxcl", L"PumpParts.vxci"}));
    for (COMVXClassLibrary* library : Document()->GetClassStore().GetPrecedenceList()) {
        EXPECT_FALSE(library->IsModified());
    }
    EXPECT_FALSE(Document()->IsModified());
    Document()->SetLibraryFileWriter(nullptr);
}

TEST_F(DocumentObjectTest, ASaveThatCannotWriteEverythingWritesNothingOrStopsAtTheFirstFailure)
{
    struct Case {
        const char* name;
        // The callback returns void because ASSERT_EQ is used inside one. A failed assertion there
        // leaves only the callback, and the case runs on.
        std::function<void(LibraryDocument&, RecordingWriter&, const PumpFiles&)> arrange;
        const wchar_t* description;
        std::vector<std::wstring> written;
    };
    const auto root = [](LibraryDocument& document) { return document.GetClassStore().GetRootLibrary(); };
    // Index 1 is the include, as the root takes index 0 of the precedence list.
    const auto include = [](LibraryDocument& document) { return document.GetClassStore().GetPrecedenceList()[1]; };
    // The root is modified in each case. A read-only include stops the save before the root is
    // written, so the written list is empty. A failing root write is still listed, since the
    // writer notes the attempt. An include that loaded only in part never reaches the writer,
    // because writing it would lose what was not read; by then the root has been written. A null
    // description means the text is not compared.
    const Case cases[] = {
        {"a modified read-only include",
         [&](LibraryDocument& document, RecordingWriter&, const PumpFiles& own) {
             ASSERT_EQ(::chmod(own.File("PumpParts.vxci").c_str(), 0444), 0);
             include(document)->SetModified(true);
         },
         L"One of the modified libraries is read only so the changes cannot be saved",
         {}},
        {"a failing root write",
         [&](LibraryDocument&, RecordingWriter& writer, const PumpFiles&) { writer.failFor = L"Pumps.vxcl"; },
         nullptr,
         {L"Pumps.vxcl"}},
        {"an include that did not load whole",
         [&](LibraryDocument& document, RecordingWriter&, const PumpFiles&) {
             include(document)->MarkLoadFailed();
             include(document)->SetModified(true);
         },
         nullptr,
         {L"Pumps.vxcl"}},
    };
    for (const Case& c : cases) {
        // Each case gets its own files, so the changed permissions of one cannot reach the next.
        PumpFiles own;
        const DispatchReply opened = vxtest::CallMethod(*app, L"OpenDocument", own.Path("Pumps.vxcl").c_str());
        const ComPtr<IBXRDocument> document = As<IBXRDocument>(opened.result);
        ASSERT_TRUE(document) << c.name;
        RecordingWriter writer;
        Document()->SetLibraryFileWriter(&writer);
        root(*Document())->SetModified(true);
        const std::string rootBytes = ReadBytes(own.File("Pumps.vxcl"));
        const std::string includeBytes = ReadBytes(own.File("PumpParts.vxci"));
        c.arrange(*Document(), writer, own);
        const DispatchReply reply = vxtest::CallMethod(*document, L"Save");
        EXPECT_TRUE(Failed(reply.hr)) << c.name;
        if (c.description != nullptr) {
            EXPECT_EQ(reply.description, c.description) << c.name;
        }
        EXPECT_EQ(writer.written, c.written) << c.name;
        EXPECT_EQ(ReadBytes(own.File("PumpParts.vxci")), includeBytes) << c.name;
        // The bytes of the root are compared only where nothing may be written; in the other cases
        // the root was handed to the writer.
        if (c.written.empty()) {
            EXPECT_EQ(ReadBytes(own.File("Pumps.vxcl")), rootBytes) << c.name;
        }
        // The document stays modified after a failed save, even where the root was written, so a
        // later save still has something to do.
        EXPECT_TRUE(Document()->IsModified()) << c.name;
        Document()->SetLibraryFileWriter(nullptr);
        // The document is still modified, and OpenDocument would keep it open and return it again,
        // so the next case depends on this close.
        application.documents.CloseDocument();
    }
}

TEST_F(DocumentObjectTest, SavingAnUnchangedDocumentClearsItsFlag)
{
    const ComPtr<IBXRDocument> document = Open("Pumps.vxcl");
    // Only the flag of the document is set and no library is modified. Save then has nothing to
    // write but must still clear the flag.
    Document()->SetModifiedFlag(true);
    const std::string before = ReadBytes(files.File("Pumps.vxcl"));
    EXPECT_EQ(vxtest::CallMethod(*document, L"Save").hr, S_OK);
    EXPECT_FALSE(Document()->IsModified());
    EXPECT_EQ(ReadBytes(files.File("Pumps.vxcl")), before);
}

TEST_F(DocumentObjectTest, NewDocumentMakesTheLibraryInAFolderOfItsName)
{
    const std::wstring base = files.Path("dm");
    // With or without the closing separator the result is the same: base "dm" and name "Plant"
    // give dm/Plant/Plant.vxcl. The folder dm does not exist beforehand, so the call makes the
    // whole path.
    for (const std::wstring& given : {base + L"/", base}) {
        const DispatchReply reply = vxtest::CallMethod(*app, L"NewDocument", L"Plant", given.c_str());
        ASSERT_EQ(reply.hr, S_OK) << reply.errorText;
        const ComPtr<IBXRDocument> document = As<IBXRDocument>(reply.result);
        ASSERT_TRUE(document);
        EXPECT_TRUE(fs::exists(files.File("dm/Plant/Plant.vxcl")));
        EXPECT_EQ(vxtest::GetProperty(*document, L"FileName").result.text().View(), L"Plant.vxcl");
        EXPECT_EQ(vxtest::GetProperty(*document, L"FolderName").result.text().View(), base + L"/Plant");
        application.documents.CloseDocument();
        // Needed for the second round, as NewDocument refuses a file that already exists.
        fs::remove_all(files.File("dm"));
    }
}

TEST_F(DocumentObjectTest, WithoutAFolderTheLibraryGoesToTheMachineWorkspace)
{
    // Machine settings are read from a folder of the test's own for its duration.
    const QString machineFile =
        QSettings(QSettings::IniFormat, QSettings::SystemScope, QStringLiteral("Brenmark"), QStringLiteral("Setup"))
            .fileName();
    // A settings file is named by folder, organisation and application, so cutting that tail off
    // leaves the folder that setPath takes. It is kept to be handed back at the end.
    const QString previous = machineFile.left(machineFile.size() - QStringLiteral("/Brenmark/Setup.ini").size());
    vxtest::ScopedTempFolder machineFolder;
    QSettings::setPath(QSettings::IniFormat, QSettings::SystemScope, QString::fromStdString(machineFolder.Path()));
    {
        // The inner block ends the life of these settings, which writes the value to the file
        // before NewDocument looks for it.
        QSettings machine(QSettings::IniFormat, QSettings::SystemScope, QStringLiteral("Brenmark"),
                          QStringLiteral("Setup"));
        machine.setValue(QStringLiteral("Products/VX380/Destinations/WorkspaceLibraries_380"),
                         QString::fromStdString(files.File("ws")));
    }
    // A client can leave the folder out in three ways: an empty value, an empty text or a missing
    // argument. All three must end in the DataModel folder of the workspace.
    for (const Variant& folder : {Variant(), vxtest::Arg(L""), Variant::Missing()}) {
        const DispatchReply reply = vxtest::CallByName(*app, L"NewDocument", vx::com::MemberKind::Method,
                                                       {vxtest::Arg(L"Plant"), folder});
        EXPECT_EQ(reply.hr, S_OK) << reply.errorText;
        EXPECT_TRUE(fs::exists(files.File("ws/DataModel/Plant/Plant.vxcl")));
        application.documents.CloseDocument();
        fs::remove_all(files.File("ws"));
    }
    // The path holds for the whole process, so later tests would read from a deleted folder
    // without this.
    QSettings::setPath(QSettings::IniFormat, QSettings::SystemScope, previous);
}

TEST_F(DocumentObjectTest, NewDocumentIncludesTheGivenClassStores)
{
    vx::com::SafeArrayPtr square;
    ASSERT_EQ(vx::com::SafeArray::Create(vx::com::VT_VARIANT, {{2, 1}, {2, 1}}, square), S_OK);
    struct Case {
        const char* name;
        Variant included;
        HRESULT hr;
        std::vector<std::string> includes;
    };
    // A single value is converted to text, so 7 becomes an include named "7". Inside an array only
    // texts that are not empty count: of "", 5 and "A.vxcs" just the last is included. An array of
    // two dimensions is refused as a whole.
    const Case cases[] = {
        {"one text", vxtest::Arg(L"SystemModel.vxcs"), S_OK, {"SystemModel.vxcs"}},
        {"texts among others", Texts({vxtest::Arg(L""), vxtest::Arg(5), vxtest::Arg(L"A.vxcs")}), S_OK, {"A.vxcs"}},
        {"an empty text", vxtest::Arg(L""), S_OK, {}},
        {"a number as text", vxtest::Arg(7), S_OK, {"7"}},
        {"a matrix", Variant::FromArray(std::move(square)), E_INVALIDARG, {}},
    };
    for (const Case& c : cases) {
        const std::string file = files.File("dm/Plant/Plant.vxcl");
        const DispatchReply reply =
            vxtest::CallMethod(*app, L"NewDocument", L"Plant", files.Path("dm").c_str(), c.included);
        EXPECT_EQ(reply.hr, c.hr) << c.name;
        if (Failed(c.hr)) {
            EXPECT_EQ(reply.description, L"Safe array is not a 1-Dimensional vector") << c.name;
            // The array is checked before anything is created, so a refused call leaves no file
            // behind.
            EXPECT_FALSE(fs::exists(file)) << c.name;
            continue;
        }
        const std::string bytes = ReadBytes(file);
        // The total together with one hit for each expected name rules out both missing and
        // additional includes.
        EXPECT_EQ(Occurrences(bytes, "<Include "), static_cast<int>(c.includes.size())) << c.name;
        for (const std::string& library : c.includes) {
            EXPECT_EQ(Occurrences(bytes, "<Include Library=\"" + library + "\""), 1) << c.name;
        }
        application.documents.CloseDocument();
        fs::remove_all(files.File("dm"));
    }
}

TEST_F(DocumentObjectTest, NewDocumentRefusesANameThatCouldLeaveItsFolder)
{
    // Separators of either kind, a colon, a bar, a dot and the empty name are refused. The message
    // quotes the name as given, so the empty one leaves two spaces in a row: "The library name  is
    // not valid".
    for (const wchar_t* name : {L"../x", L"a/b", L"a\\b", L"", L"a:b", L"a.b", L"a|b"}) {
        const DispatchReply reply = vxtest::CallMethod(*app, L"NewDocument", name, files.Path("dm").c_str());
        EXPECT_EQ(reply.hr, E_INVALIDARG) << name;
        EXPECT_EQ(reply.description, std::wstring(L"The library name ") + name + L" is not valid");
        // The name is checked before the folder is made.
        EXPECT_FALSE(fs::exists(files.File("dm")));
    }
    EXPECT_EQ(Document(), nullptr);
}

TEST_F(DocumentObjectTest, NewDocumentNeverOverwritesAFile)
{
    fs::create_directories(files.File("dm/Plant"));
    // Another library is put exactly where the new one would go, so an overwrite would show in its
    // bytes.
    fs::copy_file(files.File("Pumps.vxcl"), files.File("dm/Plant/Plant.vxcl"));
    const DispatchReply reply = vxtest::CallMethod(*app, L"NewDocument", L"Plant", files.Path("dm").c_str());
    EXPECT_EQ(reply.hr, E_FAIL);
    EXPECT_EQ(reply.description, L"The file " + files.Path("dm/Plant/Plant.vxcl") + L" already exists.");
    EXPECT_EQ(ReadBytes(files.File("dm/Plant/Plant.vxcl")), ReadBytes(files.File("Pumps.vxcl")));
    EXPECT_EQ(Document(), nullptr);
}

// Without a user the call succeeds and does nothing. With a user but no File New command it
// answers E_NOTIMPL; with both it runs the command once.
TEST_F(DocumentObjectTest, DoFileNewNeedsAUser)
{
    EXPECT_EQ(vxtest::CallMethod(*app, L"DoFileNew").hr, S_OK);
    EXPECT_EQ(Document(), nullptr);
    application.userControl = true;
    EXPECT_EQ(vxtest::CallMethod(*app, L"DoFileNew").hr, E_NOTIMPL);
    // With the window's File New, which shows the new library dialog.
    int fileNews = 0;
    application.documents.SetFileNewCommand([&fileNews] { ++fileNews; });
    EXPECT_EQ(vxtest::CallMethod(*app, L"DoFileNew").hr, S_OK);
    EXPECT_EQ(fileNews, 1);
    // The command is still set here, so this shows that the user is asked about first.
    application.userControl = false;
    EXPECT_EQ(vxtest::CallMethod(*app, L"DoFileNew").hr, S_OK);
    EXPECT_EQ(fileNews, 1) << "nobody to show the dialog to";
}

TEST_F(DocumentObjectTest, NullOutPointersAreRefused)
{
    const ComPtr<IBXRDocument> open = Open("Pumps.vxcl");
    void* made = nullptr;
    // An object made for no document behaves as a closed one from the start.
    ASSERT_EQ(CoVXBXRDoc::CreateObject(nullptr, IBXRDocument::kIID, &made), S_OK);
    const ComPtr<IBXRDocument> closed = ComPtr<IBXRDocument>::Adopt(static_cast<IBXRDocument*>(made));
    struct Call {
        const char* name;
        std::function<HRESULT()> run;
        HRESULT hr;
        std::wstring description;
    };
    // The getters are called directly, because only so can the out pointer be null. The rows also
    // pin which check comes first on a closed document: get_ClassStore looks at the pointer and
    // answers E_POINTER, while get_Application and get_FolderName look at the document and answer
    // E_FAIL.
    const Call calls[] = {
        {"ActiveDocument", [&] { return app->get_ActiveDocument(nullptr); }, E_POINTER,
         L"Invalid pointer passed to method CoVXBXRApp::get_ActiveDocument"},
        {"OpenDocument", [&] { return app->OpenDocument(vx::com::Bstr(L"x.vxcl"), nullptr); }, E_POINTER,
         L"Invalid pointer passed to method CoVXBXRApp::OpenDocument"},
        {"NewDocument", [&] { return app->NewDocument(vx::com::Bstr(L"P"), Variant(), Variant(), nullptr); },
         E_POINTER, L"Invalid pointer passed to method CoVXBXRApp::NewDocument"},
        {"ClassStore of an open document", [&] { return open->get_ClassStore(nullptr); }, E_POINTER,
         L"Invalid pointer passed to method CoVXBXRDoc::get_ClassStore"},
        {"FileName of an open document", [&] { return open->get_FileName(nullptr); }, E_POINTER,
         L"Invalid pointer passed to method CoVXBXRDoc::get_FileName"},
        {"ClassStore of a closed document", [&] { return closed->get_ClassStore(nullptr); }, E_POINTER,
         L"Invalid pointer passed to method CoVXBXRDoc::get_ClassStore"},
        {"Application of a closed document", [&] { return closed->get_Application(nullptr); }, E_FAIL,
         kDocumentClosed},
        {"FolderName of a closed document", [&] { return closed->get_FolderName(nullptr); }, E_FAIL,
         kDocumentClosed},
    };
    for (const Call& call : calls) {
        EXPECT_EQ(call.run(), call.hr) << call.name;
        EXPECT_EQ(vxtest::ThreadErrorDescription(), call.description) << call.name;
    }
}

TEST(DefaultDataModelFolder, TheWorkspaceOfTheSetupOrAFolderUnderHome)
{
    const std::wstring fallback =
        Wide(QDir::homePath().toStdString()) + L"/TolvikFerranoProServer/TolvikFerranoPro38.0/DataModel";
    struct Case {
        const char* name;
        QVariant workspace;
        std::wstring folder;
    };
    // The limit counts the leading slash: 1 + 1023 characters are still accepted, while 1 + 1024
    // fall back to the folder under home. A value of several texts counts as no folder.
    const Case cases[] = {
        {"a folder", QStringLiteral("/t/ws"), L"/t/ws/DataModel"},
        {"a folder with its separator", QStringLiteral("/t/ws/"), L"/t/ws/DataModel"},
        {"1024 bytes", QString(1023, QLatin1Char('w')).prepend(QLatin1Char('/')),
         L"/" + std::wstring(1023, L'w') + L"/DataModel"},
        {"1025 bytes", QString(1024, QLatin1Char('w')).prepend(QLatin1Char('/')), fallback},
        {"empty", QString(), fallback},
        {"a list", QStringList{QStringLiteral("/a"), QStringLiteral("/b")}, fallback},
        {"none", QVariant(), fallback},
    };
    for (const Case& c : cases) {
        vxtest::ScopedTempFolder folder;
        QSettings machine(QString::fromStdString(folder.File("Setup.ini")), QSettings::IniFormat);
        // An invalid value leaves the key out, while the empty text is written as a key without
        // content; both lead to the fallback.
        if (c.workspace.isValid()) {
            machine.setValue(QStringLiteral("Products/VX380/Destinations/WorkspaceLibraries_380"), c.workspace);
        }
        EXPECT_EQ(GetDefaultDataModelFolder(machine), c.folder) << c.name;
    }
}

} // namespace
