#include "editor/food_editor.h"

#include "app/main_frame.h"
#include "ui/main_frame_link.h"
#include "ui/window_helpers.h"

wxBEGIN_EVENT_TABLE(FicheEdition, wxFrame) EVT_CLOSE(FicheEdition::OnClose) wxEND_EVENT_TABLE()

    FicheEdition::FicheEdition(wxWindow* parent, wxWindowID id, FoodTable* table,
                               wxString* fileName)
    : wxFrame(parent, id, "Editeur d'repalo", wxPoint(300, 100), wxDefaultSize,
              wxDEFAULT_FRAME_STYLE | wxFULL_REPAINT_ON_RESIZE, "frame"),
      m_table(table), m_mainFileName(fileName) {
    PrepareFrame(this);
    const wxRect& main = MainWindowRect();
    SetSize(main.x, main.y + main.height, main.width, 155);
}

// Closing hides the editor and gives the main window back.
void FicheEdition::OnClose(wxCloseEvent&) {
    Show(false);
    g_mainFrame->Enable(true);
    g_mainFrame->Refresh(true);
}
