#include "files/food_directory.h"

#include <wx/filename.h>

#include "platform/platform.h"

wxString FoodDirectory(const wxString& dataDir) {
    if (CanHoldUserFiles(dataDir))
        return dataDir;
    const wxString userDir = UserFilesDirectory();
    if (!wxFileName::DirExists(userDir))
        wxFileName::Mkdir(userDir, wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
    return userDir;
}
