#pragma once

#include "toolkit/translation/Catalog.h"

#include <span>

// The catalog compiled from cases_zz.ts, the forms a .ts file may give its texts in.
std::span<const toolkit::translation::Catalog> caseCatalogs();
