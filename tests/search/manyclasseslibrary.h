#pragma once

#include <cstdio>
#include <string>

namespace vxtest {

// The bytes of a library of the classes C0000, C0001, ... and the empty
// enumeration eLast behind them in the search order: more classes than a
// search examines before its pump first runs.
inline std::string ManyClassesLibrary(int classes)
{
    std::string text = "\xef\xbb\xbf<?xml version=\"1.0\"?>\r\n<VXClassLibrary Name=\"Many\" Format=\"1\">\r\n"
                       "  <Header>\r\n    <Version Major=\"1\" Minor=\"0\"/>\r\n  </Header>\r\n"
                       "  <Enumeration Name=\"eLast\" PrimaryGUID=\"{E0000000-0000-0000-0000-000000000001}\" "
                       "EnumIsClosed=\"0\" StoreAsInteger=\"0\"></Enumeration>\r\n";
    for (int i = 0; i < classes; ++i) {
        char line[160];
        std::snprintf(line, sizeof line,
                      "  <Class Name=\"C%04d\" PrimaryGUID=\"{C1A55000-0000-0000-0000-%012d}\"/>\r\n", i, i + 1);
        text += line;
    }
    return text + "</VXClassLibrary>";
}

} // namespace vxtest
