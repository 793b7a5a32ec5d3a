// The panel of the About box that paints the built-in picture at its top-left corner.
#pragma once

#include <wx/panel.h>

class wxPanelArdoise : public wxPanel {
public:
    explicit wxPanelArdoise(wxWindow* parent);

private:
    void OnPaint(wxPaintEvent& event);

    wxDECLARE_EVENT_TABLE();
};
