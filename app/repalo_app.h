// The application object: creates and shows the main window.
#pragma once

#include <wx/app.h>

class ProjetdeBaseApp : public wxApp {
public:
    bool OnInit() override;
};
