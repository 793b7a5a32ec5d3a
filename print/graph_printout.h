// The triangle diagram on one page, drawn by the main window's triangle window in print mode.
#pragma once

#include "print/base_printout.h"

class Tgraphique;

class GraphPrintout : public BasePrintout {
public:
    GraphPrintout(const wxChar* title, Tgraphique* diagram);

    bool HasPage(int page) override;
    bool OnPrintPage(int page) override;
    // One page, all of it selected.
    void GetPageInfo(int* minPage, int* maxPage, int* pageFrom, int* pageTo) override;

    Tgraphique* m_diagram; // not owned
};
