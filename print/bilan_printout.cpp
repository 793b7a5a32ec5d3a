// The balance printout: page count, page layout on a grid of character cells, and the summary.
#include "print/bilan_printout.h"

#include <wx/dc.h>

#include "balance/balance_text.h"
#include "i18n/dictionary.h"
#include "print/page_layout.h"

namespace {

const FoodTable& TableOrEmpty(const FoodTable* table) {
    static const FoodTable empty;
    return table != nullptr ? *table : empty;
}

void DrawCells(wxDC* dc, const std::vector<CellText>& cells, int columnOffset, int row) {
    for (const CellText& cell : cells)
        BasePrintout::DrawTextAtCell(dc, cell.text, columnOffset + cell.column, row);
}

} // namespace

BilanPrintout::BilanPrintout(const wxChar* title, int pageCount, FoodTable* table, int group)
    : BasePrintout(title), m_pageCount(pageCount), m_table(table), m_group(group) {}

int BilanPrintout::LinesPerPage() {
    const wxDC* dc = GetDC();
    if (dc == nullptr)
        return LinesPerPageOf(10, 10, 1.0);
    double scaleX = 1.0, scaleY = 1.0;
    dc->GetUserScale(&scaleX, &scaleY);
    // The lines of the printable area, in device units as the line height.
    return LinesPerPageOf(dc->LogicalToDeviceYRel(PrintableRect().height), dc->GetCharHeight(),
                          scaleY);
}

int BilanPrintout::RowsPerColumn() {
    return FoodRowsPerColumn(LinesPerPage());
}

int BilanPrintout::CountPages() {
    return BalancePageCount(ListedFoodCount(TableOrEmpty(m_table), m_group), RowsPerColumn());
}

void BilanPrintout::OnPreparePrinting() {
    SetUpPage();
    m_pageCount = CountPages();
}

bool BilanPrintout::HasPage(int page) {
    return page >= 1 && page <= CountPages();
}

void BilanPrintout::GetPageInfo(int* minPage, int* maxPage, int* pageFrom, int* pageTo) {
    *minPage = 1;
    *maxPage = m_pageCount;
    *pageFrom = 1;
    *pageTo = m_pageCount;
}

bool BilanPrintout::OnPrintPage(int page) {
    wxDC* dc = GetDC();
    if (dc == nullptr)
        return false;
    SetUpPage();
    const int rows = RowsPerColumn();
    const Dictionary dictionary = BuildDictionary();

    DrawTextAtCell(dc, BalancePageLabel(page), 2, 0);
    DrawCells(dc, BalanceHeaderCells(dictionary), 0, 2);

    // The summary goes under the lowest food row of the page, or under the header.
    int lowestRow = 2;
    std::size_t number = 0;
    for (const auto& [name, values] : TableOrEmpty(m_table)) {
        if (!IsListedInBalance(values, m_group))
            continue;
        const BalanceFoodPlace place = PlaceBalanceFood(++number, rows);
        if (place.page > page)
            break;
        if (place.page < page)
            continue;
        DrawCells(dc, BalanceFoodCells(name, values), place.column, place.row);
        if (place.row > lowestRow)
            lowestRow = place.row;
    }

    if (page == m_pageCount)
        DrawGroupSummary(2, lowestRow);
    return true;
}

void BilanPrintout::DrawGroupSummary(int column, int row) {
    wxDC* dc = GetDC();
    if (dc == nullptr)
        return;
    const std::array<wxString, 4> lines =
        BalanceSummaryLines(BuildDictionary(), TableOrEmpty(m_table), m_group);
    for (std::size_t i = 0; i < lines.size(); ++i)
        DrawTextAtCell(dc, lines[i], column + 15, row + 1 + static_cast<int>(i));
}
