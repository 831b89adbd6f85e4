/*
 * Keeps the consistency check's messages as one constant array of id, severity, code and format,
 * and looks a message up by walking that array from the top. Position does not follow id: id 4
 * sits at index 8, while index 4 holds id 5, so a row must be searched for and not indexed. In
 * each message row the E- or W- prefix of the code agrees with the severity beside it, but nothing
 * derives one from the other, so they must be changed together. A new message needs an enumerator,
 * a row ahead of the end record and a larger kCheckMessageRows, since the array bound is fixed.
 */
#include "globalinclude/checkmessages.h"

using enum CheckMessageId;
using enum ReportSeverity;

// Grouped by code, not ordered by id; reports and lookups keep this order.
const CheckMessage g_CheckMessages[kCheckMessageRows + 1] = {
    {InvalidName, Error, L"E-C101", L"%ls"},
    {DisplayNameAttributeMissing, Error, L"E-C102", L"The Display Name Attribute '%ls' does not exist"},
    {DisplayNameAttributeWrongType, Error, L"E-C103", L"The Display Name Attribute '%ls' is not a string, enumeration or integer"},
    {DisplayNameAttributeNotScalar, Error, L"E-C104", L"The Display Name Attribute '%ls' is not a scalar attribute"},
    {SuperclassMissing, Error, L"E-C105", L"The superclass '%ls' does not exist"},
    {SuperclassCircular, Error, L"E-C106", L"Superclass '%s' cannot be used as it creates a circular inheritance."},
    {CompositeViewClassNotSet, Error, L"E-C107", L"No class set for the composite view"},
    {CompositeViewClassMissing, Error, L"E-C108", L"The class (%ls) for the composite view does not exist"},
    {DisplayNameAttributeNotCaseFixed, Error, L"E-C109", L"The Display Name Attribute '%ls' is not a case-fixed attribute"},
    {ClassWarning, Warning, L"W-C110", L"%ls"},
    {InvalidRoleName, Error, L"E-Z101", L"%ls"},
    {RoleClassNotSet, Error, L"E-Z102", L"Role '%ls' does not have a class set"},
    {RoleClassMissing, Error, L"E-Z102", L"Role '%ls' has a class (%ls) set that does not exist"},
    {RoleNamesEqual, Error, L"E-Z103", L"The roles of an association must have different names"},
    {AttributeDefinedMultipleTimes, Error, L"E-A101", L"Attribute is defined multiple times"},
    {AttributeTypeNotSet, Error, L"E-A102", L"Attribute Type is not set"},
    {AttributeObjectWithoutClass, Error, L"E-A103", L"Attribute Type has been set to object but no Class has been selected"},
    {AttributeClassMissing, Error, L"E-A104", L"Attribute Class (%ls) does not exist"},
    {AttributeEnumerationNotSet, Error, L"E-A105", L"Attribute Type has been set to Enumeration but no Enumeration has been selected"},
    {AttributeEnumerationMissing, Error, L"E-A106", L"Attribute Enumeration (%ls) does not exist"},
    {AttributeQuantityTypeMissing, Error, L"E-A107", L"Attribute QuantityType (%ls) does not exist"},
    {AttributeUnitsWithoutQuantityType, Error, L"E-A108", L"Attribute Units (%ls) set when no QuantityType has been defined"},
    {AttributeNodeWithoutClassView, Error, L"E-A109", L"Attribute Type has been set to node but no ClassView has been selected"},
    {AttributeClassViewMissing, Error, L"E-A110", L"Attribute ClassView (%ls) does not exist"},
    {AttributeDefaultNotCoercible, Error, L"E-A111", L"Attribute default value cannot be coerced to attribute type"},
    {OverrideCaseFixedInconsistent, Error, L"E-A112", L"Override of inherited attribute does not have a consistent CaseFixed setting"},
    {OverrideCloneFixedInconsistent, Error, L"E-A113", L"Override of inherited attribute does not have a consistent CloneFixed setting"},
    {OverrideTypeInconsistent, Error, L"E-A114", L"Override of inherited attribute does not have a consistent data type"},
    {OverrideClassInconsistent, Error, L"E-A115", L"Override of inherited attribute does not have a consistent Class set"},
    {OverrideQuantityTypeInconsistent, Error, L"E-A116", L"Override of inherited attribute does not have a consistent Quantity Type set"},
    {OverrideEnumerationInconsistent, Error, L"E-A117", L"Override of inherited attribute does not have a consistent Enumeration set"},
    {AttributeRealWithoutQuantityType, Warning, L"W-A201", L"Attribute type has been set to Real but no QuantityType has been selected. Defaulted to Dimensionless"},
    {LinkedCompositeMissing, Error, L"E-L101", L"Attribute linked to Composite '%ls', which does not exist"},
    {LinkedCompositeAttributeMissing, Error, L"E-L102", L"Attribute linked to Composite Attribute (%ls::%ls), which does not exist"},
    {LinkedTypesInconsistent, Error, L"E-L103", L"Attribute and linked Composite Attribute (%ls::%ls) do not have consistent types"},
    {ScalarLinkedToVector, Error, L"E-L104", L"Scalar Attribute is linked to Vector Composite Attribute (%ls::%ls)"},
    {LinkedClassLacksClassView, Error, L"E-L105", L"The linked Composite Attribute (%ls::%ls) uses a Class that does not implement the required Class View"},
    {LinkedQuantityTypesInconsistent, Error, L"E-L106", L"Attribute '%ls' and linked Composite Attribute do not use consistent Quantity Types"},
    {LinkedEnumerationsDiffer, Error, L"E-L107", L"Attribute and linked Composite Attribute (%ls::%ls) do not use the same Enumeration"},
    {VectorLinkedToScalar, Warning, L"W-L201", L"Vector Attribute is linked to Scalar Composite Attribute (%ls::%ls)"},
    {RealViewAttributeLinkedToInteger, Warning, L"W-L202", L"Real Class View attribute is linked to an Integer Composite Attribute (%ls::%ls)"},
    {RealWithQuantityTypeLinkedToNone, Warning, L"W-L203", L"Real Attribute with Quantity Type is linked to a Composite Attribute with no QuantityType (%ls::%ls)"},
    {IntegerViewAttributeLinkedToReal, Warning, L"W-L204", L"Integer Class View attribute is linked to a Real Composite Attribute (%ls::%ls)"},
    {IntegerViewAttributeLinkedToBoolean, Warning, L"W-L205", L"Integer Class View attribute is linked to a Boolean Composite Attribute (%ls::%ls)"},
    {BooleanViewAttributeLinkedToInteger, Warning, L"W-L206", L"Boolean Class View attribute is linked to a Integer Composite Attribute (%ls::%ls)"},
    {BooleanViewAttributeLinkedToString, Warning, L"W-L207", L"Boolean Class View attribute is linked to a String Composite Attribute (%ls::%ls)"},
    {BooleanViewAttributeLinkedToEnumeration, Warning, L"W-L208", L"Boolean Class View attribute is linked to a Enumeration Composite Attribute (%ls::%ls)"},
    {EnumerationViewAttributeLinkedToString, Warning, L"W-L209", L"Enumeration Class View attribute is linked to a String Composite Attribute (%ls::%ls)"},
    {ViewAttributeLinkedToOtherEnumeration, Warning, L"W-L210", L"Different Enumerations used in Class View attribute and linked Composite Attribute (%ls::%ls)"},
    {EnumerationViewAttributeLinkedToBoolean, Warning, L"W-L211", L"Enumeration Class View attribute is linked to a Boolean Composite Attribute (%ls::%ls)"},
    {StringViewAttributeLinkedToEnumeration, Warning, L"W-L212", L"String Class View attribute is linked to an Enumeration Composite Attribute (%ls::%ls)"},
    {StringViewAttributeLinkedToBoolean, Warning, L"W-L213", L"String Class View attribute is linked to a Boolean Composite Attribute (%ls::%ls)"},
    {RouteNotParsed, Error, L"E-R101", L"The Route failed to parse (%ls)"},
    {RouteNotResolved, Error, L"E-R102", L"The Route failed to resolve (%ls)"},
    {RouteTypeMismatch, Error, L"E-R103", L"The type of the Composite attribute and the Class attribute do not match"},
    {RouteFundamentalQuantityTypeMismatch, Error, L"E-R104", L"The Quantity Types of the Composite attribute and the Class attribute do not use the same Fundamental Quantity Type"},
    {RouteClassMismatch, Error, L"E-R105", L"The Classes of the Composite attribute and the Class attribute do not match"},
    {RouteEnumerationMismatch, Error, L"E-R106", L"The Enumerations of the Composite attribute and the Class attribute do not match"},
    {ScalarRouteToVector, Error, L"E-R107", L"Scalar Attribute has a Route that contains wildcards or resolves to a Vector"},
    {VectorRouteToScalar, Error, L"E-R108", L"Vector Attribute has a Route that contains no wildcards nor resolves to a Vector"},
    {RouteNotSet, Warning, L"W-R201", L"The Composite Attribute Route has not been set"},
    {RouteQuantityTypesNotSynchronised, Warning, L"W-R202", L"The Quantity Types of the Composite attribute and the Class attribute are not synchronised"},
    {ConditionalRouteOptionMissing, Warning, L"W-R203", L"The Conditional Route has an option (%ls) not found on an enumeration"},
    {OptionNameNotSet, Error, L"E-O101", L"Enumeration option name has not been set"},
    {OptionDuplicate, Error, L"E-O102", L"Enumeration option %ls is a duplicate"},
    {OptionValueNotUnique, Error, L"E-O103", L"Enumeration option %ls has a duplicate value, a 'Store as Integer' enumeration must have unique option values"},
    {OptionValueRepeated, Warning, L"W-O201", L"Enumeration option %ls has a duplicate value"},
    {CompulsoryOptionDisabled, Warning, L"W-O202", L"Enumeration compulsory option %ls has been disabled"},
    {OptionTextTooLong, Warning, L"W-O203", L"Total length of option is %s while only 255 allowed for Excel Sheetwright export. Consider shorter names"},
    {RouteClassTypeUnknown, Warning, L"W-R204", L"The class type of the Class attribute could not be determined, so the class type of the Composite attribute may not match"},
    {CheckMessageId{70}, Error, nullptr, nullptr},
};

// Ids are compared and not codes, since a code can stand on more than one row: E-Z102 belongs to
// both id 9 and id 10. The ids in the table are distinct, so at most one row can match; were one
// repeated, the row nearer the top would win. The result points into the constant table, so it
// stays valid for the whole run and must not be freed. As an example, id 69 is compared with the
// 69 rows before its own and is found at index 69, the last row ahead of the end record.
const CheckMessage* FindCheckMessage(CheckMessageId id)
{
    // Every row up to the end record counts, the last real one included.
    for (const CheckMessage* row = g_CheckMessages; row->code != nullptr; ++row) {
        // The loop condition has already seen a non-null code when this runs, so the end record's
        // own id, 70, is never compared: a call with CheckMessageId{70} ends in null instead of
        // handing out a row without code or format. The end is recognised by the null code alone,
        // so a message row with a null code in the middle of the table would hide every row below
        // it.
        if (row->id == id) return row;
    }
    // Reached after all 70 message rows have been compared without a match, for a number such as
    // -1 or 70 that was cast to the enumeration. Each enumerator from 0 to 69 has its row, so a
    // lookup by a named id does not end here; an enumerator added without a row would, and nothing
    // reports that at compile time. A caller that passes a number it did not take from the
    // enumeration has to test the result before reading its code or format.
    return nullptr;
}
