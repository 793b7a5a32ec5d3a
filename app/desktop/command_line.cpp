// Reading the food file parameter and opening that file in the main window; the version.
#include "app/desktop/command_line.h"

#include <cstring>

#include <wx/cmdline.h>
#include <wx/filename.h>

#include "app/main_frame.h"
#include "repalo_version.h"

void DescribeFoodFileParameter(wxCmdLineParser& parser) {
    parser.AddParam("fichier.rplo", wxCMD_LINE_VAL_STRING, wxCMD_LINE_PARAM_OPTIONAL);
}

void DescribeVersionSwitch(wxCmdLineParser& parser) {
    parser.AddLongSwitch("version", "print the version and exit");
}

bool AsksForVersion(int argc, const char* const* argv) {
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--") == 0)
            return false;
        if (std::strcmp(argv[i], "--version") == 0)
            return true;
    }
    return false;
}

const char* VersionLine() {
    return "repalo " REPALO_VERSION;
}

wxString FoodFileParameter(const wxCmdLineParser& parser) {
    return parser.GetParamCount() > 0 ? parser.GetParam(0) : wxString();
}

void OpenFileArgument(MainFrame& frame, const wxString& argument) {
    wxFileName file(argument);
    file.MakeAbsolute();
    frame.OpenFoodFile(file.GetFullPath());
}
