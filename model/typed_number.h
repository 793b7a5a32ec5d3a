// Numbers read as people type them into the number fields.
#pragma once

#include <wx/string.h>

// The whole text as a finite number, or false. A decimal comma reads as a decimal point
// ("4,5" is 4.5), and a space, no-break space or narrow no-break space may separate groups of
// three digits ("1 000" is 1000); white space around the number is ignored. The reading never
// depends on the C library's locale.
bool ParseTypedNumber(const wxString& text, double& number);
