// The meal balance window: the foods of one table and one group, with sums, shares and energy.
#pragma once

#include <wx/frame.h>

#include "model/food_table.h"

class BilanRepas : public wxFrame {
public:
    BilanRepas(wxWindow* parent, wxWindowID id);

    bool m_relabelPending = true;
    bool m_refreshPending = false;
    bool m_showsFoodFile = false;
    FoodTable* m_table = nullptr;

private:
    void OnClose(wxCloseEvent& event);

    wxDECLARE_EVENT_TABLE();
};
