// The base of the program's printouts: the page font and a user scale under which one logical
// unit prints as long as one screen pixel, so that screen drawing code lays out the same on
// paper.
#pragma once

#include <wx/print.h>

class wxDC;

class BasePrintout : public wxPrintout {
public:
    // A null title gives an empty one.
    explicit BasePrintout(const wxChar* title);

    void OnPreparePrinting() override;

    // Font scale of the drawings: 1.7 in the preview, 1.6 on paper.
    float FontScale() const;

    // Draws text with its top-left corner at the cell (column, row) of a grid whose cells are
    // the size of "Q" in the DC's current font.
    static void DrawTextAtCell(wxDC* dc, const wxString& text, int column, int row);

protected:
    // Selects the page font and the user scale into the printout's DC; nothing without a DC.
    void SetUpPage();
};
