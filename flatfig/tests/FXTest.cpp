/*
 * Keeps one shared test precision, zero until a whole number is set.
 */
#include "flatfig/tests/FXTest.h"

namespace flatfig {

double precisionTest = 0;

void fixePrecisionTest(int precision) { precisionTest = precision; }

}  // namespace flatfig
