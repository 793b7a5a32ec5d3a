// Normalisation of typed food names.
#pragma once

#include <wx/string.h>

// Removes trailing white space, then makes the first character upper case and every other
// character lower case; leading white space stays.
wxString NormaliseName(const wxString& typed);
// The same on name itself, for a name read with every row of a table.
void NormaliseNameInPlace(wxString& name);
