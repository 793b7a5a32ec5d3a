// The file dialogs of the program's file commands.
#pragma once

#include <wx/filedlg.h>
#include <wx/string.h>

class wxWindow;

// style takes the file dialog styles (wxFD_OPEN, wxFD_SAVE...). Shows a file dialog over parent,
// centred, opening in directory with its first filter selected; returns the path chosen, empty when
// the user cancels.
wxString ChooseFilePath(wxWindow* parent, const wxString& message, const wxString& fileName,
                        const wxString& wildcard, long style, const wxString& directory);
