/*
 * Builds the list of classes a client can create by ProgID, with the application first and the
 * class store's classes after it.
 */
#include "app/automation/serverclasses.h"

#include "app/automation/covxbxrapp.h"
#include "classstore/creatableclasses.h"

#include <vector>

namespace {

std::vector<vx::com::RegisteredClass> AllClasses()
{
    std::vector<vx::com::RegisteredClass> classes{
        {L"VXBXR.Application", L"VXBXR.Application.380", CLSID_BXRApplication, L"VXBXR Application Class",
         &CoVXBXRApp::CreateObject},
    };
    for (const vx::com::RegisteredClass& entry : CreatableClasses().Classes()) classes.push_back(entry);
    return classes;
}

} // namespace

const vx::com::ProgIdTable& ServerClasses()
{
    // Both statics are made on the first call, the vector before the table that is constructed
    // from it.
    static const std::vector<vx::com::RegisteredClass> classes = AllClasses();
    static const vx::com::ProgIdTable table(classes);
    return table;
}
