// The application object: creates and shows the main window, then opens the food file given
// on the command line, if any.
#pragma once

#include <wx/app.h>

class ProjetdeBaseApp : public wxApp {
public:
    bool OnInit() override;
    void OnInitCmdLine(wxCmdLineParser& parser) override;
    bool OnCmdLineParsed(wxCmdLineParser& parser) override;

private:
    wxString m_fileArgument;
};
