// The triangle printout: the window's own drawing in print mode, and a page number.
#include "print/graph_printout.h"

#include <wx/dc.h>

#include "graph/triangle_window.h"
#include "print/page_layout.h"

GraphPrintout::GraphPrintout(const wxChar* title, Tgraphique* diagram)
    : BasePrintout(title), m_diagram(diagram) {}

bool GraphPrintout::HasPage(int page) {
    return page == 1;
}

void GraphPrintout::GetPageInfo(int* minPage, int* maxPage, int* pageFrom, int* pageTo) {
    *minPage = *maxPage = 1;
    // The printer reads the selected range too: leaving it unwritten would hand it garbage.
    *pageFrom = *pageTo = 1;
}

bool GraphPrintout::OnPrintPage(int page) {
    wxDC* dc = GetDC();
    if (dc == nullptr || m_diagram == nullptr)
        return false;
    // Set up again: a preview renders each page on a new DC.
    SetUpPage();
    const wxRect printable = PrintableRect();
    m_diagram->m_printing = true;
    m_diagram->DrawTriangle(*dc, FontScale(), printable);
    m_diagram->m_printing = false;
    dc->DrawText(TrianglePageLabel(page), printable.GetTopLeft() + wxPoint(10, 10));
    return true;
}
