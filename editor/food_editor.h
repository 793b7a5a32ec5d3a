// The food editor: selects, changes, adds, renames and deletes foods of the available table.
#pragma once

#include <wx/frame.h>

#include "model/food_table.h"

class FicheEdition : public wxFrame {
public:
    FicheEdition(wxWindow* parent, wxWindowID id, FoodTable* table, wxString* fileName);

    // The table has changed since the main window last refilled its food list.
    bool m_tableChanged = false;
    bool m_refreshPending = false;
    bool m_resetPending = true;

private:
    void OnClose(wxCloseEvent& event);

    FoodTable* m_table;
    wxString* m_mainFileName;

    wxDECLARE_EVENT_TABLE();
};
