#pragma once

#include "search/compare/kindcomparison.h"

class CCSClassView;
class CCSClassViewAttribute;

// How class views and their attributes are compared.
const KindComparison<CCSClassView, CCSClassViewAttribute>& ClassViewComparison();
