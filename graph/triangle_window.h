// The child window of the main window in which the nutrient triangle is painted.
#pragma once

#include <wx/window.h>

class wxDC;

class Tgraphique : public wxWindow {
public:
    Tgraphique(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size,
               const wxString& toolTip);

    // Draws the whole diagram over the whole surface; scale only affects the font size (1 on
    // screen).
    void DrawTriangle(wxDC& dc, float scale);
    // The same in area (logical units): the diagram's unit is a sixtieth of its width, its
    // font follows its size, and the corner labels stay inside it.
    void DrawTriangle(wxDC& dc, float scale, const wxRect& area);
    // Paints the background: silver on screen, white in print mode.
    void ClearDiagram(wxDC& dc);

    // Print mode: white background and a single grey grid.
    bool m_printing = false;

private:
    void OnPaint(wxPaintEvent& event);
    void DrawDiagram(wxDC& dc, float u, const wxRect& area);

    wxDECLARE_EVENT_TABLE();
};
