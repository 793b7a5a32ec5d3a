// The About box: picture, program name, version and dates, hidden when closed.
#pragma once

#include <wx/frame.h>

class APropos : public wxFrame {
public:
    APropos(wxWindow* parent, wxWindowID id);

private:
    void OnCloseButton(wxCommandEvent& event);
    void OnClose(wxCloseEvent& event);

    wxDECLARE_EVENT_TABLE();
};
