// The printouts drawn on a memory DC standing for the printer page: page set-up, the triangle
// page and the balance pages, checked on their pixels.
#include <gtest/gtest.h>

#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/frame.h>
#include <wx/image.h>

#include "graph/triangle_window.h"
#include "model/food_group.h"
#include "model/food_table.h"
#include "model/meal_items.h"
#include "print/bilan_printout.h"
#include "print/graph_printout.h"
#include "print/page_layout.h"
#include "support/gui_test_support.h"

namespace {

// A printout that only sets its page up.
class PlainPrintout : public BasePrintout {
public:
    using BasePrintout::BasePrintout;
    bool OnPrintPage(int) override { return true; }
};

// One page drawn as the toolkit draws it: DC, resolutions and page size, then preparation,
// then the page. Keeps the pixels, the DC's scale and font and the size of the "Q" cell.
struct RenderedPage {
    bool printed = false;
    double scale = 0;
    wxFont font;
    wxSize cell;
    int linesPerPage = 0; // of a balance printout
    wxImage image;

    // Whether anything but white lies in the cells from column to column + width of row.
    bool InkAt(int column, int row, int width = 1) const {
        for (int y = row * cell.y + 1; y < (row + 1) * cell.y - 1; ++y)
            for (int x = column * cell.x; x < (column + width) * cell.x; ++x)
                if (x < image.GetWidth() && y < image.GetHeight() &&
                    (image.GetRed(x, y) < 200 || image.GetGreen(x, y) < 200 ||
                     image.GetBlue(x, y) < 200))
                    return true;
        return false;
    }
};

// A page of known millimetres gets the page margins; the toolkit always gives them.
RenderedPage Render(wxPrintout& printout, int page, wxSize pageSize, int printerPpi, wxSize dcSize,
                    wxSize pageSizeMM = wxSize()) {
    RenderedPage result;
    wxBitmap bitmap(dcSize, 24);
    {
        wxMemoryDC dc(bitmap);
        dc.SetBackground(*wxWHITE_BRUSH);
        dc.Clear();
        printout.SetDC(&dc);
        printout.SetPPIScreen(96, 96);
        printout.SetPPIPrinter(printerPpi, printerPpi);
        printout.SetPageSizePixels(pageSize.x, pageSize.y);
        printout.SetPaperRectPixels(wxRect(pageSize));
        printout.SetPageSizeMM(pageSizeMM.x, pageSizeMM.y);
        printout.OnPreparePrinting();
        result.printed = printout.OnPrintPage(page);
        double unused = 0;
        dc.GetUserScale(&result.scale, &unused);
        result.font = dc.GetFont();
        result.cell = dc.GetTextExtent("Q");
        if (auto* balance = dynamic_cast<BilanPrintout*>(&printout))
            result.linesPerPage = balance->LinesPerPage();
        printout.SetDC(nullptr);
    }
    result.image = bitmap.ConvertToImage();
    return result;
}

wxColour PixelAt(const wxImage& image, int x, int y) {
    return wxColour(image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y));
}

TEST(BasePrintoutTest, PageSetUpScalesOneUnitToOneScreenPixel) {
    PlainPrintout printout(nullptr);
    EXPECT_EQ(printout.GetTitle(), "");
    EXPECT_FLOAT_EQ(printout.FontScale(), 1.6f);
    printout.OnPreparePrinting(); // without a DC: nothing to set up

    // Printing at 600 dpi: the DC is the page.
    const RenderedPage printed = Render(printout, 1, wxSize(600, 800), 600, wxSize(600, 800));
    EXPECT_DOUBLE_EQ(printed.scale, 6.25);
    EXPECT_EQ(printed.font.GetPointSize(), 10);
    EXPECT_EQ(printed.font.GetStyle(), wxFONTSTYLE_ITALIC);
    // A preview image half the size of the page.
    EXPECT_DOUBLE_EQ(Render(printout, 1, wxSize(600, 800), 600, wxSize(300, 400)).scale, 3.125);
    // Resolutions the toolkit has not filled in leave the scale at 1.
    PlainPrintout unset(L"Liste 1");
    wxBitmap bitmap(60, 80, 24);
    wxMemoryDC dc(bitmap);
    unset.SetDC(&dc);
    unset.OnPreparePrinting();
    double x = 0, y = 0;
    dc.GetUserScale(&x, &y);
    EXPECT_DOUBLE_EQ(x, 1.0);
    unset.SetDC(nullptr);
}

class GraphPrintoutTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetProcessState();
        m_frame = new wxFrame(nullptr, wxID_ANY, "triangle");
        m_triangle = new Tgraphique(m_frame, wxID_ANY, wxPoint(0, 0), wxSize(100, 100), "Triangle");
    }
    void TearDown() override {
        m_frame->Destroy();
        ResetProcessState();
    }

    wxFrame* m_frame = nullptr;
    Tgraphique* m_triangle = nullptr;
};

TEST_F(GraphPrintoutTest, OnePageOnWhiteInPrintMode) {
    GraphPrintout printout(L"Liste 1", m_triangle);
    int minPage = 0, maxPage = 0, from = 0, to = 0;
    printout.GetPageInfo(&minPage, &maxPage, &from, &to);
    EXPECT_EQ((std::vector<int>{minPage, maxPage, from, to}), (std::vector<int>{1, 1, 1, 1}));
    EXPECT_TRUE(printout.HasPage(1));
    EXPECT_FALSE(printout.HasPage(0));
    EXPECT_FALSE(printout.HasPage(2));
    EXPECT_FALSE(printout.OnPrintPage(1)) << "no DC";

    // A 600 px wide page at the screen's resolution: the drawing of a 600 px window.
    const RenderedPage page = Render(printout, 1, wxSize(600, 800), 96, wxSize(600, 800));
    EXPECT_TRUE(page.printed);
    EXPECT_FALSE(m_triangle->m_printing);
    EXPECT_EQ(PixelAt(page.image, 5, 790), *wxWHITE) << "print mode background";
    EXPECT_EQ(PixelAt(page.image, 277, 452), *wxWHITE) << "no white grid over the grey one";
    EXPECT_EQ(PixelAt(page.image, 277, 453), wxColour(128, 128, 128)) << "the grey grid";
    bool pageNumber = false; // "Page    1" at (10, 10), in black
    for (int x = 10; x < 100 && !pageNumber; ++x)
        for (int y = 10; y < 30 && !pageNumber; ++y)
            pageNumber = PixelAt(page.image, x, y) == *wxBLACK;
    EXPECT_TRUE(pageNumber);
}

class BilanPrintoutTest : public ::testing::Test {
protected:
    void SetUp() override { ResetProcessState(); }
    void TearDown() override { ResetProcessState(); }

    // count foods of group 2 named in ascending order, plus a light one and one of group 4,
    // neither of which is listed.
    static FoodTable Foods(int count) {
        FoodTable table;
        for (int i = 1; i <= count; ++i)
            InsertFood(table, FoodItem(wxString::Format("Aliment %03d", i), 10, 5, 2, 100,
                                       FoodGroup::Grain));
        InsertFood(table, FoodItem("Aliment 000 leger", 10, 5, 2, 0.1f, FoodGroup::Grain));
        InsertFood(table, FoodItem("Pomme", 12, 0.5f, 0.5f, 100, FoodGroup::Fruit));
        return table;
    }
};

TEST_F(BilanPrintoutTest, PageCountWithoutDeviceHoldsTwoFoodsAPage) {
    // Without a DC a page has one line, so one row per column.
    for (const auto& [foods, pages] :
         std::vector<std::pair<int, int>>{{0, 1}, {1, 1}, {2, 1}, {3, 2}, {5, 3}}) {
        FoodTable table = Foods(foods);
        BilanPrintout printout(L"Liste 1", 1, &table, FoodGroup::Grain);
        EXPECT_EQ(printout.LinesPerPage(), 1);
        EXPECT_EQ(printout.CountPages(), pages) << foods << " foods";
        EXPECT_TRUE(printout.HasPage(pages));
        EXPECT_FALSE(printout.HasPage(pages + 1));
        EXPECT_FALSE(printout.OnPrintPage(1));
    }
    BilanPrintout noTable(L"Liste 1", 1, nullptr, FoodGroup::All);
    EXPECT_EQ(noTable.CountPages(), 1);
}

TEST_F(BilanPrintoutTest, FoodsFillTwoColumnsAndTheSummaryEndsTheLastPage) {
    const wxSize pageSize(700, 450);
    FoodTable table;
    BilanPrintout printout(L"Liste 2", 1, &table, FoodGroup::Grain);
    const int n = Render(printout, 1, pageSize, 96, pageSize).linesPerPage - 10;
    ASSERT_GE(n, 3) << "the page must hold a few rows";

    // 2N foods fit on one page, 2N + 1 need two.
    table = Foods(2 * n);
    Render(printout, 1, pageSize, 96, pageSize);
    EXPECT_EQ(printout.m_pageCount, 1);
    table = Foods(2 * n + 1);
    const RenderedPage first = Render(printout, 1, pageSize, 96, pageSize);
    EXPECT_EQ(printout.m_pageCount, 2);
    int minPage = 0, maxPage = 0, from = 0, to = 0;
    printout.GetPageInfo(&minPage, &maxPage, &from, &to);
    EXPECT_EQ((std::vector<int>{minPage, maxPage, from, to}), (std::vector<int>{1, 2, 1, 2}));
    const RenderedPage second = Render(printout, 2, pageSize, 96, pageSize);
    ASSERT_TRUE(first.printed && second.printed);

    EXPECT_TRUE(first.InkAt(2, 0)) << "PAGE 1";
    EXPECT_TRUE(first.InkAt(2, 2)) << "column header";
    EXPECT_TRUE(first.InkAt(2, n + 2)) << "food N at the bottom of the left column";
    EXPECT_TRUE(first.InkAt(37, 3)) << "food N + 1 at the top of the right column";
    EXPECT_TRUE(first.InkAt(37, n + 2)) << "food 2N at the bottom of the right column";
    for (int row = n + 3; row <= n + 6; ++row)
        EXPECT_FALSE(first.InkAt(2, row, 60)) << "no summary on page 1, row " << row;

    EXPECT_TRUE(second.InkAt(2, 0)) << "PAGE 2";
    EXPECT_TRUE(second.InkAt(2, 3)) << "food 2N + 1 at the top of the left column";
    EXPECT_FALSE(second.InkAt(37, 3, 20)) << "the right column is empty";
    EXPECT_FALSE(second.InkAt(2, 4, 14)) << "nothing under food 2N + 1 left of the summary";
    for (int row = 4; row <= 7; ++row)
        EXPECT_TRUE(second.InkAt(17, row)) << "summary line at row " << row;
    EXPECT_FALSE(second.InkAt(2, 8, 60)) << "nothing under the summary";
}

TEST_F(BilanPrintoutTest, EmptyGroupPrintsTheSummaryUnderTheHeader) {
    FoodTable table = Foods(0);
    BilanPrintout printout(L"Liste 1", 1, &table, FoodGroup::Milk);
    const RenderedPage page = Render(printout, 1, wxSize(700, 450), 96, wxSize(700, 450));
    EXPECT_EQ(printout.m_pageCount, 1);
    EXPECT_TRUE(page.InkAt(2, 2));
    EXPECT_FALSE(page.InkAt(0, 3, 17)) << "no food row";
    for (int row = 3; row <= 6; ++row)
        EXPECT_TRUE(page.InkAt(17, row)) << "summary line at row " << row;
}

// The printouts keep everything they draw inside the page margins, on A4 and on Letter, on
// paper and in a preview image of another size: nothing but white lies outside.
class PrintableAreaTest : public GraphPrintoutTest {
protected:
    // The parts of the image outside the margins that are not white, as "x,y".
    static std::vector<std::string> InkOutsideMargins(const wxImage& image, wxSize pageSizeMM) {
        const int marginX = 15 * image.GetWidth() / pageSizeMM.x;
        const int marginY = 15 * image.GetHeight() / pageSizeMM.y;
        const wxRect inside(marginX, marginY, image.GetWidth() - 2 * marginX,
                            image.GetHeight() - 2 * marginY);
        std::vector<std::string> ink;
        for (int y = 0; y < image.GetHeight(); ++y)
            for (int x = 0; x < image.GetWidth(); ++x)
                if (!inside.Contains(x, y) && PixelAt(image, x, y) != *wxWHITE && ink.size() < 5)
                    ink.push_back(wxString::Format("%d,%d", x, y).ToStdString());
        return ink;
    }

    template <class Check> static void OnEachPaper(Check check) {
        const struct {
            const char* name;
            wxSize mm;
        } papers[] = {{"A4", wxSize(210, 297)}, {"Letter", wxSize(216, 279)}};
        for (const auto& paper : papers) {
            // The page at 96 dpi, printed as it is and previewed at a third of its size.
            const wxSize pixels(paper.mm.x * 96 * 10 / 254, paper.mm.y * 96 * 10 / 254);
            for (const wxSize& dc : {pixels, pixels / 3}) {
                SCOPED_TRACE(testing::Message() << paper.name << " on " << dc.x << "x" << dc.y);
                check(pixels, dc, paper.mm);
            }
        }
    }
};

TEST_F(PrintableAreaTest, TrianglePageStaysInsideTheMargins) {
    // Foods at the three corners and the reference, all marked.
    for (const FoodItem& food :
         {FoodItem("Sucre", 100, 0, 0, 100, 6), FoodItem("Huile", 0, 0, 100, 100, 3),
          FoodItem("Blanc", 0, 100, 0, 100, 0)})
        CurrentMeal()[food.name] = food.values;
    MealTotal() = NewMealTotal() = SelectedFood() = FoodItem("Huile", 0, 0, 100, 100, 3);
    BalanceReference() = FoodItem("Equilibre", 61.4f, 20.4f, 18.2f, 100, 1);
    GraphPrintout printout(L"Liste 2", m_triangle);
    OnEachPaper([&](wxSize pixels, wxSize dc, wxSize mm) {
        const RenderedPage page = Render(printout, 1, pixels, 96, dc, mm);
        ASSERT_TRUE(page.printed);
        EXPECT_EQ(InkOutsideMargins(page.image, mm), std::vector<std::string>());
    });
}

TEST_F(PrintableAreaTest, BalancePagesStayInsideTheMargins) {
    // Two pages of foods with long names and large numbers.
    FoodTable table;
    for (int i = 1; i <= 150; ++i)
        InsertFood(table, FoodItem(wxString::Format("Mmmmmmmmmmmmmmmmm %03d", i), 9999.9f, 9999.9f,
                                   9999.9f, 9999.9f, FoodGroup::Grain));
    BilanPrintout printout(L"Liste 2", 1, &table, FoodGroup::All);
    OnEachPaper([&](wxSize pixels, wxSize dc, wxSize mm) {
        Render(printout, 1, pixels, 96, dc, mm);
        ASSERT_EQ(printout.m_pageCount, 2);
        for (int page = 1; page <= 2; ++page) {
            const RenderedPage rendered = Render(printout, page, pixels, 96, dc, mm);
            ASSERT_TRUE(rendered.printed);
            EXPECT_EQ(InkOutsideMargins(rendered.image, mm), std::vector<std::string>())
                << "page " << page;
        }
    });
}

} // namespace
