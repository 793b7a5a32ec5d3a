// Where the current food file lives at start-up.
#pragma once

#include <wx/string.h>

// The data directory when it can hold the user's food files; otherwise the folder of the
// user's own files (UserFilesDirectory), created when missing.
wxString FoodDirectory(const wxString& dataDir);
