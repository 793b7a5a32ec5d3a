// The meal balance on paper: the listed foods of one table and group in two columns per page,
// and the group summary under the foods of the last page.
#pragma once

#include "model/food_table.h"
#include "print/base_printout.h"

class BilanPrintout : public BasePrintout {
public:
    BilanPrintout(const wxChar* title, int pageCount, FoodTable* table, int group);

    // Lines of text the page holds in the DC's current font and scale; 1 without a DC.
    int LinesPerPage();
    // Pages needed for every listed food of the table as it is now.
    int CountPages();
    // The four summary lines of the group, from the row under row, 15 cells right of column.
    void DrawGroupSummary(int column, int row);

    void OnPreparePrinting() override;
    bool HasPage(int page) override;
    bool OnPrintPage(int page) override;
    // Pages 1 to m_pageCount, all of them selected.
    void GetPageInfo(int* minPage, int* maxPage, int* pageFrom, int* pageTo) override;

    int m_pageCount;
    FoodTable* m_table; // not owned
    int m_group;

private:
    int RowsPerColumn();
};
