// Conversion of computed values to integers without undefined behaviour.
#pragma once

// value truncated toward zero; NaN gives 0 and values beyond the int range are clamped to it.
int TruncateToInt(double value);
