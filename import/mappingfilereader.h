#pragma once

#include "import/migrationmappings.h"
#include "platform/hresult.h"

#include <string_view>

// Reads one mapping file of the project's migration service into the tables:
//
//   <MigrationMappings>
//     <ClassMapping From="OldPump" To="CentrifugalPump"/>
//     <RouteMapping Class="CentrifugalPump" From="Flow" To="Process.Flow"/>
//   </MigrationMappings>
//
// Strict: an unknown element or attribute, a missing attribute or malformed XML
// fails with E_FAIL (or the reader's code), the error text naming the file and,
// where the reader knows it, the line and column. Entries read before the fault
// stay in the tables, so a caller that must not change its tables on failure
// reads into fresh ones.
[[nodiscard]] HRESULT ReadMappingFile(std::wstring_view path, MigrationMappings& into);
