// The About box: picture, program name, version and dates, hidden when closed.
#pragma once

#include <wx/frame.h>

class APropos : public wxFrame {
public:
    APropos(wxWindow* parent, wxWindowID id);

    // After its texts changed: the box grows where they need more room and otherwise keeps
    // the size the user left it at.
    void GrowToTexts();

private:
    void OnCloseButton(wxCommandEvent& event);
    void OnClose(wxCloseEvent& event);

    wxDECLARE_EVENT_TABLE();
};
