#pragma once

#include "search/compare/kindcomparison.h"

class CCSCompositeView;
class CCSCompositeViewAttribute;

// How composite views and their attributes are compared.
const KindComparison<CCSCompositeView, CCSCompositeViewAttribute>& CompositeViewComparison();
