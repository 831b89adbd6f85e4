#pragma once

#include "globalinclude/ivxxmlwriter.h"

// The writers of the library file format (.vxcl, .vxci). Each writes its own
// element with everything inside it, in the order and under the conditions the
// format fixes, so that a file read and written again keeps its bytes. The
// class store compile reuses the writers of the nested elements.
//
// The results of single writer calls are not looked at: a failed write sticks
// in the file writer, and its Close reports it.

class COMAssociation;
class COMAttribute;
class COMClass;
class COMClassView;
class COMClassViewAttribute;
class COMClassViewBinding;
class COMClassViewMapping;
class COMCompositeView;
class COMCompositeViewAttribute;
class COMEnumeration;
class COMInclude;
class COMOption;
class COMQuantityType;
class COMRevision;
class COMRole;
class COMUnitSet;
class COMUOM;
class COMVXClassLibrary;
class StringPairMap;

// The declaration and the whole "VXClassLibrary" document.
void WriteXML(COMVXClassLibrary& library, ivxXMLWriter& writer);

void WriteXML(const COMRevision& revision, ivxXMLWriter& writer);
void WriteXML(const COMInclude& include, ivxXMLWriter& writer);
void WriteXML(const COMUnitSet& unitSet, ivxXMLWriter& writer);
void WriteXML(const COMQuantityType& quantityType, ivxXMLWriter& writer);
void WriteXML(const COMUOM& uom, ivxXMLWriter& writer);
void WriteXML(const COMEnumeration& enumeration, ivxXMLWriter& writer);
void WriteXML(const COMOption& option, ivxXMLWriter& writer);
void WriteXML(const COMClass& item, ivxXMLWriter& writer);
// The "ClassAttributes" element of the class.
void WriteAttributesXML(COMClass& item, ivxXMLWriter& writer);
// A primary attribute without a Multiplicity is given "1" before it is written,
// without marking its library modified. An attribute without an owner class
// writes nothing.
void WriteXML(COMAttribute& attribute, ivxXMLWriter& writer);
void WriteXML(const COMAssociation& association, ivxXMLWriter& writer);
void WriteXML(const COMRole& role, ivxXMLWriter& writer);
void WriteXML(COMClassView& classView, ivxXMLWriter& writer);
// A primary attribute without a Multiplicity is given "1", as for a class attribute.
void WriteXML(COMClassViewAttribute& attribute, ivxXMLWriter& writer);
void WriteXML(COMCompositeView& compositeView, ivxXMLWriter& writer);
// A primary attribute without a Multiplicity is given "1", as for a class attribute.
void WriteXML(COMCompositeViewAttribute& attribute, ivxXMLWriter& writer);
// The "Implementation" element of the binding.
void WriteXML(const COMClassViewBinding& binding, ivxXMLWriter& writer);
void WriteXML(const COMClassViewMapping& mapping, ivxXMLWriter& writer);
// A "CustomProperties" element with one "CustomProperty" per pair, in the map's
// order; nothing for an empty map. An empty value is written as empty, since it
// marks an inherited property as removed.
void WriteCustomPropertiesXML(const StringPairMap& properties, ivxXMLWriter& writer);
