// Where the current food file lives at start-up.
#pragma once

#include <wx/string.h>

// The data directory when it is writable; otherwise the user's data directory for the
// program ($XDG_DATA_HOME/repalo, by default ~/.local/share/repalo), created when missing.
wxString FoodDirectory(const wxString& dataDir);
