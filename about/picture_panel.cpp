#include "about/picture_panel.h"

#include <wx/dcclient.h>

#include "ui/pictures.h"

// clang-format off
wxBEGIN_EVENT_TABLE(wxPanelArdoise, wxPanel)
    EVT_PAINT(wxPanelArdoise::OnPaint)
wxEND_EVENT_TABLE()
    // clang-format on

    wxPanelArdoise::wxPanelArdoise(wxWindow* parent)
    : wxPanel(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL | wxNO_BORDER,
              "panel") {}

void wxPanelArdoise::OnPaint(wxPaintEvent&) {
    // Unscaled and unmasked: a panel smaller than the picture shows its top-left part.
    const wxBitmap picture = AboutPicture();
    wxPaintDC dc(this);
    const wxPoint origin = dc.GetDeviceOrigin();
    dc.DrawBitmap(picture, origin.x, origin.y, false);
}
