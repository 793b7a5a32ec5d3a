// The child window of the main window in which the nutrient triangle is painted.
#pragma once

#include <wx/window.h>

class wxDC;

class Tgraphique : public wxWindow {
public:
    Tgraphique(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size,
               const wxString& toolTip);

    // Draws the whole diagram; scale only affects the font size (1 on screen).
    void DrawTriangle(wxDC& dc, float scale);
    // Paints the background: silver on screen, white in print mode.
    void ClearDiagram(wxDC& dc);

    // Print mode: white background and a single grey grid.
    bool m_printing = false;

private:
    void OnPaint(wxPaintEvent& event);

    wxDECLARE_EVENT_TABLE();
};
