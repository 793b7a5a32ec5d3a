// The base of the program's printouts: the page font, a user scale under which one logical
// unit prints as long as one screen pixel, so that screen drawing code lays out the same on
// paper, and the logical origin at the top-left corner of the printable area, inside the
// page margins.
#pragma once

#include <wx/cmndata.h>
#include <wx/print.h>

class wxDC;

class BasePrintout : public wxPrintout {
public:
    // A null title gives an empty one.
    explicit BasePrintout(const wxChar* title);

    void OnPreparePrinting() override;

    // Font scale of the drawings: 1.7 in the preview, 1.6 on paper.
    float FontScale() const;

    // The page margins, in millimetres from the edges of the paper: a printer prints nothing
    // nearer to them.
    static wxPageSetupDialogData PageMargins();
    // The printable area of the page inside its margins, in the DC's logical units: after
    // SetUpPage, its top-left corner is the origin and it is as wide or as high as the whole
    // page at one screen pixel a unit. The whole DC when the page's size in millimetres is
    // unknown; empty without a DC.
    wxRect PrintableRect() const;

    // Draws text with its top-left corner at the cell (column, row) of a grid whose cells are
    // the size of "Q" in the DC's current font.
    static void DrawTextAtCell(wxDC* dc, const wxString& text, int column, int row);

protected:
    // Selects the page font, the user scale and the origin at the printable area's corner into
    // the printout's DC; nothing without a DC.
    void SetUpPage();
};
