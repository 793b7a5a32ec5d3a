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
    dc->SetDeviceOrigin(0, 0);
    // The whole page, as laid out at this scale, shrinks into the printable area.
    const wxRect printable = PrintableRect();
    const wxSize page(dc->DeviceToLogicalXRel(dc->GetSize().x),
                      dc->DeviceToLogicalYRel(dc->GetSize().y));
    const double shrink = PageShrink(printable.GetSize(), page);
    dc->SetUserScale(scale * shrink, scale * shrink);
    dc->SetDeviceOrigin(TruncateToInt(printable.x * scale), TruncateToInt(printable.y * scale));
}

wxPageSetupDialogData BasePrintout::PageMargins() {
    wxPageSetupDialogData margins;
    margins.SetMarginTopLeft(wxPoint(15, 15));
    margins.SetMarginBottomRight(wxPoint(15, 15));
    return margins;
}

wxRect BasePrintout::PrintableRect() const {
    const wxDC* dc = GetDC();
    if (dc == nullptr)
        return wxRect();
    int widthMM = 0, heightMM = 0;
    GetPageSizeMM(&widthMM, &heightMM);
    // Within the margins, and within what the printer can reach when that is less.
    if (widthMM > 0 && heightMM > 0)
        return GetLogicalPageMarginsRect(PageMargins()).Intersect(GetLogicalPageRect());
    const wxSize size = dc->GetSize();
    return wxRect(dc->DeviceToLogical(0, 0),
                  wxSize(dc->DeviceToLogicalXRel(size.x), dc->DeviceToLogicalYRel(size.y)));
}

void BasePrintout::DrawTextAtCell(wxDC* dc, const wxString& text, int column, int row) {
    const wxSize cell = dc->GetTextExtent("Q");
    dc->DrawText(text, TruncateToInt(static_cast<double>(cell.GetWidth()) * column),
                 TruncateToInt(static_cast<double>(cell.GetHeight()) * row));
}
