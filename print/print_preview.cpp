// The print preview frame, or the message that the printer cannot preview.
#include "print/print_preview.h"

#include <wx/msgdlg.h>
#include <wx/print.h>

wxPreviewFrame* OpenPrintPreview(wxPrintout* preview, wxPrintout* printing, wxPrintDialogData& data,
                                 wxWindow* parent, const wxString& title) {
    return ShowPrintPreview(new wxPrintPreview(preview, printing, &data), parent, title);
}

wxPreviewFrame* ShowPrintPreview(wxPrintPreview* preview, wxWindow* parent, const wxString& title) {
    if (!preview->IsOk()) {
        delete preview; // and both printouts with it
        wxMessageBox("There was a problem previewing.\nPerhaps your current printer is not set "
                     "correctly?",
                     "Previewing", wxOK);
        return nullptr;
    }
    auto* frame = new wxPreviewFrame(preview, parent, title, wxPoint(100, 100), wxSize(600, 650),
                                     wxDEFAULT_FRAME_STYLE | wxFRAME_FLOAT_ON_PARENT, "frame");
    frame->Centre(wxBOTH);
    frame->Initialize();
    frame->Show(true);
    return frame;
}
