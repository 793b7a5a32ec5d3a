// Page set-up shared by the printouts, and text placed on a grid of character cells.
#include "print/base_printout.h"

#include <wx/dc.h>
#include <wx/font.h>

#include "model/numeric.h"
#include "print/page_layout.h"

BasePrintout::BasePrintout(const wxChar* title)
    : wxPrintout(title != nullptr ? wxString(title) : wxString()) {}

void BasePrintout::OnPreparePrinting() {
    SetUpPage();
}

float BasePrintout::FontScale() const {
    return IsPreview() ? 1.7f : 1.6f;
}

void BasePrintout::SetUpPage() {
    wxDC* dc = GetDC();
    if (dc == nullptr)
        return;
    dc->SetFont(wxFont(10, wxFONTFAMILY_DEFAULT, wxFONTSTYLE_ITALIC, wxFONTWEIGHT_NORMAL, false,
                       wxEmptyString, wxFONTENCODING_DEFAULT));
    int printerX = 0, printerY = 0, screenX = 0, screenY = 0;
    GetPPIPrinter(&printerX, &printerY);
    GetPPIScreen(&screenX, &screenY);
    int pageWidth = 0, pageHeight = 0;
    GetPageSizePixels(&pageWidth, &pageHeight);
    const double scale = PageUserScale(dc->GetSize().GetWidth(), pageWidth, printerX, screenX);
    dc->SetUserScale(scale, scale);
}

void BasePrintout::DrawTextAtCell(wxDC* dc, const wxString& text, int column, int row) {
    const wxSize cell = dc->GetTextExtent("Q");
    dc->DrawText(text, TruncateToInt(static_cast<double>(cell.GetWidth()) * column),
                 TruncateToInt(static_cast<double>(cell.GetHeight()) * row));
}
