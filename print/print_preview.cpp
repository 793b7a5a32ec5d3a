// The print preview frame, or the message that the printer cannot preview.
#include "print/print_preview.h"

#include <algorithm>
#include <iterator>

#include <wx/display.h>
#include <wx/msgdlg.h>
#include <wx/print.h>

namespace {

// The zooms the preview frame's zoom choice offers, in percent.
constexpr int PreviewZooms[] = {10, 15, 20, 25, 30, 35,  40,  45,  50, 55,
                                60, 65, 70, 75, 85, 100, 120, 150, 200};

// Sizes the frame to show a whole page at the preview's zoom, with a lower zoom of the choice
// when the screen's work area is too small for it, and keeps the frame inside that area.
void FitPreviewFrameToPage(wxPreviewFrame* frame, wxPrintPreview* preview) {
    const wxRect screen = wxDisplay(frame).GetClientArea();
    // The frame around the page: borders, status bar and the preview's own button bar.
    const wxSize chrome = frame->GetSize() - frame->GetClientSize() +
                          wxSize(0, frame->GetControlBar()->GetBestSize().y) + wxSize(4, 4);
    const auto fits = [&] {
        const wxSize size = preview->GetCanvas()->GetVirtualSize() + chrome;
        return size.x <= screen.width && size.y <= screen.height;
    };
    const int* zoom =
        std::find(std::begin(PreviewZooms), std::end(PreviewZooms), preview->GetZoom());
    while (!fits() && zoom != std::begin(PreviewZooms) && zoom != std::end(PreviewZooms)) {
        preview->SetZoom(*--zoom);
        frame->GetControlBar()->SetZoomControl(*zoom);
    }
    wxRect rect(frame->GetPosition(), preview->GetCanvas()->GetVirtualSize() + chrome);
    rect.SetSize(wxSize(std::min(rect.width, screen.width), std::min(rect.height, screen.height)));
    frame->SetSize(rect);
    frame->Centre(wxBOTH);
    rect.SetPosition(frame->GetPosition());
    rect.x = std::clamp(rect.x, screen.x, screen.GetRight() + 1 - rect.width);
    rect.y = std::clamp(rect.y, screen.y, screen.GetBottom() + 1 - rect.height);
    frame->Move(rect.GetPosition());
}

} // namespace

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
    FitPreviewFrameToPage(frame, preview);
    frame->Show(true);
    return frame;
}
