// The unsaved changes of the table of available foods: the title that shows them and the
// question that keeps them from being lost.
#include <wx/msgdlg.h>

#include "app/main_frame.h"
#include "i18n/dictionary.h"

bool MainFrame::HasUnsavedChanges() const {
    return !m_savedFoods || !SameFoods(*m_savedFoods, AvailableFoods());
}

void MainFrame::MarkTableSaved() {
    m_savedFoods = AvailableFoods();
    m_settings.foodFile = FoodFilePath();
    ShowTitle(false);
}

void MainFrame::UpdateTitle() {
    ShowTitle(HasUnsavedChanges());
}

void MainFrame::ShowTitle(bool unsaved) {
    const wxString title = (unsaved ? "*" : "") + m_fileName + wxString::FromUTF8(" — Repalo");
    if (GetTitle() != title)
        SetTitle(title);
}

bool MainFrame::AskToSaveChanges() {
    if (!HasUnsavedChanges())
        return true;
    const Dictionary dictionary = BuildDictionary();
    const auto T = [&dictionary](const wxString& key) { return Translate(dictionary, key); };
    wxMessageDialog question(
        this, wxString::Format(T("Enregistrer les modifications de %s ?"), m_fileName), "Message",
        wxYES_NO | wxCANCEL | wxICON_QUESTION | wxCENTRE);
    question.SetYesNoCancelLabels(T("Enregistrer"), T("Ne pas enregistrer"), T("Annuler"));
    switch (question.ShowModal()) {
    case wxID_YES:
        return SaveFoodFile();
    case wxID_NO:
        return true;
    default:
        return false;
    }
}
