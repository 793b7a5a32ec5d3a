// Print preview of the triangle.
#include <wx/cmndata.h>

#include "app/main_frame.h"
#include "i18n/dictionary.h"
#include "print/graph_printout.h"
#include "print/print_preview.h"

void MainFrame::OnPrint(wxCommandEvent&) {
    const Dictionary dictionary = BuildDictionary();
    wxPrintDialogData data(*m_printData);
    data.EnablePageNumbers(true);
    OpenPrintPreview(new GraphPrintout(L"Liste 1", m_triangle),
                     new GraphPrintout(L"Liste 2", m_triangle), data, this,
                     Translate(dictionary, "Repalo"));
}
