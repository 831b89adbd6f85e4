#include "viewsunits/csclassviewbinding.h"

#include "globalinclude/reportinfo.h"

// A binding has no finding of its own: its mappings are checked as links of the
// class view attributes, which name the composite attributes they lead to.
void CCSClassViewBinding::Check(CReportInfo&, bool, const COMVXClassLibrary*, bool) const {}
