// The food tables shipped in the data directory, offered in the user's food directory.
#pragma once

#include <wx/string.h>

// Copies into foodDir each shipped food table of dataDir that foodDir lacks; a file the user
// already has is never replaced, so nothing is copied when both name the same directory. A
// failed copy is reported through the toolkit's log and leaves no partial file.
void CopyShippedFoodTables(const wxString& dataDir, const wxString& foodDir);
