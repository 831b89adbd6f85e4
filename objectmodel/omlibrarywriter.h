#pragma once

#include "globalinclude/checkedxmlwriter.h"

// The writers of the library file format (.vxcl, .vxci). Each writes its own
// element with everything inside it, in the order and under the conditions the
// format fixes, so that a file read and written again keeps its bytes. The
// class store compile reuses the writers of the nested elements.
//
// Every writer call is checked: the first failure leaves the writers at once,
// raised for the frame that started the document (WriteXMLDocument).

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
void WriteXML(COMVXClassLibrary& library, CheckedXMLWriter& writer);

void WriteXML(const COMRevision& revision, CheckedXMLWriter& writer);
void WriteXML(const COMInclude& include, CheckedXMLWriter& writer);
void WriteXML(const COMUnitSet& unitSet, CheckedXMLWriter& writer);
void WriteXML(const COMQuantityType& quantityType, CheckedXMLWriter& writer);
void WriteXML(const COMUOM& uom, CheckedXMLWriter& writer);
void WriteXML(const COMEnumeration& enumeration, CheckedXMLWriter& writer);
void WriteXML(const COMOption& option, CheckedXMLWriter& writer);
void WriteXML(const COMClass& item, CheckedXMLWriter& writer);
// The "ClassAttributes" element of the class.
void WriteAttributesXML(COMClass& item, CheckedXMLWriter& writer);
// A primary attribute without a Multiplicity is given "1" before it is written,
// without marking its library modified. An attribute without an owner class
// writes nothing.
void WriteXML(COMAttribute& attribute, CheckedXMLWriter& writer);
void WriteXML(const COMAssociation& association, CheckedXMLWriter& writer);
void WriteXML(const COMRole& role, CheckedXMLWriter& writer);
void WriteXML(COMClassView& classView, CheckedXMLWriter& writer);
// A primary attribute without a Multiplicity is given "1", as for a class attribute.
void WriteXML(COMClassViewAttribute& attribute, CheckedXMLWriter& writer);
void WriteXML(COMCompositeView& compositeView, CheckedXMLWriter& writer);
// A primary attribute without a Multiplicity is given "1", as for a class attribute.
void WriteXML(COMCompositeViewAttribute& attribute, CheckedXMLWriter& writer);
// The "Implementation" element of the binding.
void WriteXML(const COMClassViewBinding& binding, CheckedXMLWriter& writer);
void WriteXML(const COMClassViewMapping& mapping, CheckedXMLWriter& writer);
// A "CustomProperties" element with one "CustomProperty" per pair, in the map's
// order; nothing for an empty map. An empty value is written as empty, since it
// marks an inherited property as removed.
void WriteCustomPropertiesXML(const StringPairMap& properties, CheckedXMLWriter& writer);
