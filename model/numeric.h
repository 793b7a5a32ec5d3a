// Conversion of computed values to integers and to 32-bit floats without undefined behaviour.
#pragma once

// value truncated toward zero; NaN gives 0 and values beyond the int range are clamped to it.
int TruncateToInt(double value);

// value rounded to the nearest float, as the hardware conversion does; a value beyond the
// float range gives the infinity of its sign instead of an undefined conversion.
float NarrowToFloat(double value);
