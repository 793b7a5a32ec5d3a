#include "balance/balance_window.h"

#include "ui/window_helpers.h"

wxBEGIN_EVENT_TABLE(BilanRepas, wxFrame) EVT_CLOSE(BilanRepas::OnClose) wxEND_EVENT_TABLE()

    BilanRepas::BilanRepas(wxWindow* parent, wxWindowID id)
    : wxFrame(parent, id, "Bilan repas", wxPoint(300, 100), wxDefaultSize,
              wxDEFAULT_FRAME_STYLE | wxFULL_REPAINT_ON_RESIZE, "frame") {
    PrepareFrame(this);
    const wxRect& main = MainWindowRect();
    SetSize(main.x + main.width, main.y, 300, 350);
}

void BilanRepas::OnClose(wxCloseEvent&) {
    Show(false);
}
