// The help books and the disclaimer picture, both in the current language.
#include <wx/bitmap.h>
#include <wx/filename.h>
#include <wx/html/helpctrl.h>
#include <wx/image.h>
#include <wx/splash.h>

#include "app/main_frame.h"
#include "i18n/dictionary.h"

void MainFrame::SetUpHelp() {
    m_help = new wxHtmlHelpController(wxHF_DEFAULT_STYLE, this);
    m_help->Initialize(m_helpDir + "/repalofrahlp.zip");
    m_help->AddBook(wxFileName(m_helpDir + "/repaloenghlp.zip"), false);
    m_help->AddBook(wxFileName(m_helpDir + "/repaloesphlp.zip"), false);
    m_help->SetShouldPreventAppExit(true);
}

void MainFrame::OnHelp(wxCommandEvent&) {
    const Dictionary dictionary = BuildDictionary();
    m_help->DisplayContents();
    m_help->Display(Translate(dictionary, "repalofrahlp"));
}

void MainFrame::OnDisclaimer(wxCommandEvent&) {
    const Dictionary dictionary = BuildDictionary();
    wxImage::AddHandler(new wxPNGHandler);
    const wxString path = m_helpDir + "/" + Translate(dictionary, "DisclaimimageFra.png");
    const wxBitmap picture(path, wxBITMAP_TYPE_PNG);
    if (picture.IsOk())
        new wxSplashScreen(picture, wxSPLASH_CENTRE_ON_SCREEN | wxSPLASH_TIMEOUT, 6000, nullptr,
                           wxID_ANY, wxDefaultPosition, wxDefaultSize,
                           wxSIMPLE_BORDER | wxSTAY_ON_TOP);
    wxYield();
}
