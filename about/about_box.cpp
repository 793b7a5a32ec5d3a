#include "about/about_box.h"

#include "ui/window_helpers.h"

wxBEGIN_EVENT_TABLE(APropos, wxFrame) EVT_CLOSE(APropos::OnClose) wxEND_EVENT_TABLE()

    APropos::APropos(wxWindow* parent, wxWindowID id)
    : wxFrame(parent, id, "A propos", wxPoint(300, 100), wxDefaultSize,
              wxDEFAULT_FRAME_STYLE | wxFULL_REPAINT_ON_RESIZE, "frame") {
    PrepareFrame(this);
    const wxRect& main = MainWindowRect();
    SetSize(main.x + main.width / 2, main.y + main.height / 2, 300, 100, wxSIZE_AUTO);
}

void APropos::OnClose(wxCloseEvent&) {
    Show(false);
}
