#pragma once

#include "search/compare/kindcomparison.h"

class CCSClass;
class CCSClassAttribute;

// How classes and their attributes are compared.
const KindComparison<CCSClass, CCSClassAttribute>& ClassComparison();
