// Print preview of the triangle.
#include "app/main_frame.h"

void MainFrame::OnPrint(wxCommandEvent&) {}
