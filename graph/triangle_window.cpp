#include "graph/triangle_window.h"

#include <wx/brush.h>
#include <wx/dcclient.h>

wxBEGIN_EVENT_TABLE(Tgraphique, wxWindow) EVT_PAINT(Tgraphique::OnPaint) wxEND_EVENT_TABLE()

    Tgraphique::Tgraphique(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size,
                           const wxString& toolTip)
    : wxWindow(parent, id, pos, size, wxSUNKEN_BORDER | wxFULL_REPAINT_ON_RESIZE, "panel") {
    SetToolTip(toolTip);
}

void Tgraphique::OnPaint(wxPaintEvent&) {
    wxPaintDC dc(this);
    DrawTriangle(dc, 1.0f);
}

void Tgraphique::DrawTriangle(wxDC& dc, float) {
    ClearDiagram(dc);
}

void Tgraphique::ClearDiagram(wxDC& dc) {
    dc.SetBackground(wxBrush(m_printing ? *wxWHITE : wxColour(192, 192, 192)));
    dc.Clear();
}
