#include "app/file_dialog.h"

#include <wx/filedlg.h>

wxString ChooseFilePath(wxWindow* parent, const wxString& message, const wxString& fileName,
                        const wxString& wildcard, long style, const wxString& directory) {
    wxFileDialog dialog(parent, message, wxEmptyString, fileName, wildcard, style,
                        wxDefaultPosition, wxDefaultSize, "filedlg");
    dialog.SetFilterIndex(0);
    dialog.Centre(wxBOTH);
    dialog.SetDirectory(directory);
    return dialog.ShowModal() == wxID_OK ? dialog.GetPath() : wxString();
}
