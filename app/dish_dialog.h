// The small dialog of "Ajouter le repas aux aliments...": the name of the dish (normalised as
// typed names are, at most 20 characters) and its food group.
#pragma once

#include <wx/dialog.h>

class wxChoice;
class wxTextCtrl;
class wxUpdateUIEvent;

class DishDialog : public wxDialog {
public:
    // Texts in the current language; group is preselected (a code from 0 to 6).
    DishDialog(wxWindow* parent, int group);

    // The typed name, cut to 20 characters and normalised.
    wxString Name() const;
    // The chosen group code.
    int Group() const;

    wxTextCtrl* m_nameText = nullptr;
    wxChoice* m_groupChoice = nullptr;

    void OnUpdateConfirm(wxUpdateUIEvent& event);

private:
    wxDECLARE_EVENT_TABLE();
};
