// Reading the food file parameter and opening that file in the main window.
#include "app/desktop/command_line.h"

#include <wx/cmdline.h>
#include <wx/filename.h>

#include "app/main_frame.h"

void DescribeFoodFileParameter(wxCmdLineParser& parser) {
    parser.AddParam("fichier.rplo", wxCMD_LINE_VAL_STRING, wxCMD_LINE_PARAM_OPTIONAL);
}

wxString FoodFileParameter(const wxCmdLineParser& parser) {
    return parser.GetParamCount() > 0 ? parser.GetParam(0) : wxString();
}

void OpenFileArgument(MainFrame& frame, const wxString& argument) {
    wxFileName file(argument);
    file.MakeAbsolute();
    frame.OpenFoodFile(file.GetFullPath());
}
