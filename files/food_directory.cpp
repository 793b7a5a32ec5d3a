#include "files/food_directory.h"

#include <wx/filename.h>
#include <wx/stdpaths.h>
#include <wx/utils.h>

namespace {

wxString UserDataDirectory() {
#if defined(__UNIX__) && !defined(__APPLE__)
    wxString base;
    if (!wxGetEnv("XDG_DATA_HOME", &base) || !wxIsAbsolutePath(base))
        base = wxGetHomeDir() + "/.local/share";
    return base + "/repalo";
#else
    return wxStandardPaths::Get().GetUserDataDir();
#endif
}

} // namespace

wxString FoodDirectory(const wxString& dataDir) {
    if (wxFileName::IsDirWritable(dataDir))
        return dataDir;
    const wxString userDir = UserDataDirectory();
    if (!wxFileName::DirExists(userDir))
        wxFileName::Mkdir(userDir, wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
    return userDir;
}
