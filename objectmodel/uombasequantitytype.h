#pragma once

class COMQuantityType;
class COMVXClassLibrary;

// The base quantity type (one without BaseTypeName) at the end of the chain of
// BaseTypeNames that starts at the type, each link looked up among the
// library's quantity types without regard to case. The type itself when it is a
// base type. Null when a link is missing, and when the chain leads back to a
// type already passed: a loop has no base, and following it would never end.
COMQuantityType* FindBaseQuantityType(const COMVXClassLibrary& library, COMQuantityType& type);
