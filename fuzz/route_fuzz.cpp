// Feeds arbitrary bytes, as UTF-8, to the route parser, and resolves what
// parses on a small store whose classes have vector and scalar steps,
// conditions of every kind, a subclass look-ahead and a superclass cycle, so
// that the sanitizers check every look-ahead of both.
#include "classstore/csclass.h"
#include "classstore/csclassattribute.h"
#include "classstore/vxclassstore.h"
#include "platform/errorinfo.h"
#include "platform/utf8.h"
#include "viewsunits/route.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "fuzzfiles.h"

namespace {

// Attribute G names a class, Gone, that is not declared, so a route can meet a target that does
// not exist. X is declared on Q alone, which makes it reachable from P only by looking at
// subclasses. C1 and C2 name each other as superclass, and C2 also names P, so P's attributes lie
// behind the cycle. Role R leads to M, whose attributes all come from its superclass N. Kind and
// Shut differ in EnumIsClosed, so that conditions on K and H meet both settings.
constexpr char kLibrary[] = R"(<?xml version="1.0"?>
<VXClassLibrary Name="Fuzz" Format="1">
  <Header><Version Major="1" Minor="0"/></Header>
  <Enumeration Name="Kind" PrimaryGUID="{E0000000-0000-0000-0000-000000000001}" EnumIsClosed="0" StoreAsInteger="0">
    <Option Name="A" IntegerValue="1" Status="Enabled"></Option>
  </Enumeration>
  <Enumeration Name="Shut" PrimaryGUID="{E0000000-0000-0000-0000-000000000002}" EnumIsClosed="1" StoreAsInteger="0">
    <Option Name="B" IntegerValue="1" Status="Enabled"></Option>
  </Enumeration>
  <Class Name="P" PrimaryGUID="{C1A55000-0000-0000-0000-000000000001}"></Class>
  <Class Name="Q" PrimaryGUID="{C1A55000-0000-0000-0000-000000000002}"><Superclass>P</Superclass></Class>
  <Class Name="N" PrimaryGUID="{C1A55000-0000-0000-0000-000000000003}"></Class>
  <Class Name="M" PrimaryGUID="{C1A55000-0000-0000-0000-000000000004}"><Superclass>N</Superclass></Class>
  <Class Name="C1" PrimaryGUID="{C1A55000-0000-0000-0000-000000000005}"><Superclass>C2</Superclass></Class>
  <Class Name="C2" PrimaryGUID="{C1A55000-0000-0000-0000-000000000006}"><Superclass>C1</Superclass><Superclass>P</Superclass></Class>
  <Class Name="Page" PrimaryGUID="{C1A55000-0000-0000-0000-000000000007}"></Class>
  <ClassAttributes PrimaryGUID="{C1A55000-0000-0000-0000-000000000001}">
    <ClassName>P</ClassName>
    <Attribute Name="V" PrimaryGUID="{A77B0000-0000-0000-0000-000000000001}" Type="Object" Multiplicity="n" DefaultFixed="0"><ClassName>N</ClassName></Attribute>
    <Attribute Name="S" PrimaryGUID="{A77B0000-0000-0000-0000-000000000002}" Type="Object" Multiplicity="1" DefaultFixed="0"><ClassName>C1</ClassName></Attribute>
    <Attribute Name="G" PrimaryGUID="{A77B0000-0000-0000-0000-000000000003}" Type="Object" Multiplicity="1" DefaultFixed="0"><ClassName>Gone</ClassName></Attribute>
    <Attribute Name="I" PrimaryGUID="{A77B0000-0000-0000-0000-000000000004}" Type="Integer" Multiplicity="1" DefaultFixed="0"></Attribute>
    <Attribute Name="F" PrimaryGUID="{A77B0000-0000-0000-0000-000000000005}" Type="Boolean" Multiplicity="1" DefaultFixed="0"></Attribute>
  </ClassAttributes>
  <ClassAttributes PrimaryGUID="{C1A55000-0000-0000-0000-000000000002}">
    <ClassName>Q</ClassName>
    <Attribute Name="X" PrimaryGUID="{A77B0000-0000-0000-0000-000000000006}" Type="Object" Multiplicity="n" DefaultFixed="0"><ClassName>P</ClassName></Attribute>
  </ClassAttributes>
  <ClassAttributes PrimaryGUID="{C1A55000-0000-0000-0000-000000000003}">
    <ClassName>N</ClassName>
    <Attribute Name="K" PrimaryGUID="{A77B0000-0000-0000-0000-000000000007}" Type="Enumeration" Multiplicity="1" DefaultFixed="0"><EnumName>Kind</EnumName></Attribute>
    <Attribute Name="H" PrimaryGUID="{A77B0000-0000-0000-0000-000000000008}" Type="Enumeration" Multiplicity="1" DefaultFixed="0"><EnumName>Shut</EnumName></Attribute>
    <Attribute Name="I" PrimaryGUID="{A77B0000-0000-0000-0000-000000000009}" Type="Integer" Multiplicity="1" DefaultFixed="0"></Attribute>
    <Attribute Name="B" PrimaryGUID="{A77B0000-0000-0000-0000-000000000010}" Type="Boolean" Multiplicity="1" DefaultFixed="0"></Attribute>
    <Attribute Name="Up" PrimaryGUID="{A77B0000-0000-0000-0000-000000000011}" Type="Object" Multiplicity="n" DefaultFixed="0"><ClassName>P</ClassName></Attribute>
  </ClassAttributes>
  <Association Name="PN" PrimaryGUID="{A5500000-0000-0000-0000-000000000001}">
    <Role Name="Owner" PrimaryGUID="{A5500000-0000-0000-0000-000000000002}" Multiplicity="1"><ClassName>P</ClassName></Role>
    <Role Name="R" PrimaryGUID="{A5500000-0000-0000-0000-000000000003}" Multiplicity="n"><ClassName>M</ClassName></Role>
  </Association>
</VXClassLibrary>)";

// The store is built on the first input and shared by all later ones, which saves loading the
// library each time. A run is repeatable only while resolving leaves the store unchanged. It is
// never deleted, so no destructor runs at exit, and the static pointer keeps it reachable for leak
// checks.
CVXClassStore& FuzzStore()
{
    static CVXClassStore* const store = [] {
        const char* path = MakeFuzzFile(".vxcl");
        // The size leaves out the literal's terminating NUL, which would otherwise land in the
        // file after the closing tag.
        WriteFuzzFile(path, reinterpret_cast<const std::uint8_t*>(kLibrary), sizeof kLibrary - 1);
        auto* made = new CVXClassStore;
        made->SetModulePath(L"/nonexistent/vxbxr");
        // The library is fixed, so a failed load means that it no longer suits the loader, for
        // instance after a format change. Going on would resolve every route against an incomplete
        // store and test next to nothing, hence the abort.
        if (made->LoadRootLibrary(vx::Utf8ToWide(path)).GetRootResult() != S_OK) std::abort();
        return made;
    }();
    return *store;
}

// Reads every text and pointer that parse and resolve left behind.
std::size_t Walk(const CRoute& route)
{
    // Called after failures too, so it must cope with a route that was never parsed fully or was
    // resolved only part of the way.
    std::size_t total = route.IsSingleValued() ? 1 : 0;
    for (std::size_t i = 0; i < route.GetCount(); ++i) {
        const CRouteSegment& segment = route[i];
        total += segment.name.length() + segment.lhs.length() + segment.rhs.length() + segment.index.length();
        // The pointers are null for a segment that resolving did not reach or could not settle.
        // Where they are set they have to point at live objects of the store, and reading the
        // names makes the sanitizers notice a dangling one.
        if (segment.reachedClass != nullptr) total += std::wstring_view(segment.reachedClass->GetName()).size();
        if (segment.reachedAttribute != nullptr) total += std::wstring_view(segment.reachedAttribute->GetName()).size();
    }
    return total;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    CVXClassStore& store = FuzzStore();
    // The whole input is converted, but Parse takes a C string, so a NUL in the input ends the
    // route there.
    const std::wstring text = vx::Utf8ToWide(std::string_view(reinterpret_cast<const char*>(data), size));
    // The same text is tried from three places: P has the object attributes and the subclass, C1
    // starts inside the superclass cycle, and N has the enumeration, integer and boolean
    // attributes for conditions. Each start parses into a new CRoute, so nothing that one Resolve
    // stored in the segments carries over to the next.
    for (const wchar_t* start : {L"P", L"C1", L"N"}) {
        CRoute route;
        // Resolve runs only after exactly S_OK; any other result, other success codes included,
        // goes straight to the walk.
        if (route.Parse(text.c_str()) == S_OK) (void)route.Resolve(store.FindClass(start));  // failing is a valid outcome
        // The sum cannot realistically reach this value. Comparing it keeps the result in use, so
        // that the reads inside Walk are not optimised away.
        if (Walk(route) == static_cast<std::size_t>(-1)) std::abort();
        // Done once for each start, so that the error of one failed route is gone before the next
        // one is parsed.
        vx::com::SetErrorInfo(nullptr);
    }
    return 0;
}
