#include "app/repalo_app.h"

#include "app/main_frame.h"

bool ProjetdeBaseApp::OnInit() {
    auto* frame = new MainFrame;
    frame->Show(true);
    return true;
}
