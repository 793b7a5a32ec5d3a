// The print preview shared by the triangle and the balance: a preview frame over two
// printouts, one rendered on screen and one printed from the frame.
#pragma once

#include <wx/string.h>

class wxPreviewFrame;
class wxPrintDialogData;
class wxPrintPreview;
class wxPrintout;
class wxWindow;

// Builds the preview of the two printouts (which it then owns) and shows it in an
// application-modal preview frame over parent; null, after a message box, when the preview
// cannot be set up.
wxPreviewFrame* OpenPrintPreview(wxPrintout* preview, wxPrintout* printing, wxPrintDialogData& data,
                                 wxWindow* parent, const wxString& title);

// The same, for a preview already built; a preview that is not usable is deleted.
wxPreviewFrame* ShowPrintPreview(wxPrintPreview* preview, wxWindow* parent, const wxString& title);
