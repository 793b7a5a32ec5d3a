// The triangle window of the main window: its corner labels stay whole inside it at the sizes
// the main window takes, down to its minimum size, in every language.
#include <gtest/gtest.h>

#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/image.h>

#include "app/main_frame.h"
#include "graph/triangle_window.h"
#include "i18n/dictionary.h"
#include "i18n/language.h"
#include "model/meal_items.h"
#include "support/gui_test_support.h"

namespace {

// Pixels of text: dark, unlike the silver, white and grey of the diagram.
int DarkPixels(const wxImage& image) {
    int count = 0;
    const unsigned char* rgb = image.GetData();
    for (int i = 0; i < image.GetWidth() * image.GetHeight(); ++i, rgb += 3)
        count += rgb[0] < 96 && rgb[1] < 96 && rgb[2] < 96 ? 1 : 0;
    return count;
}

// The dark pixels of text drawn whole, in font, on a silver surface, twice at the same place
// as the diagram draws its labels (once with each pass of its grid).
int DarkPixelsOfText(const wxString& text, const wxFont& font) {
    wxBitmap bitmap(1000, 300, 24);
    {
        wxMemoryDC dc(bitmap);
        dc.SetBackground(wxBrush(wxColour(192, 192, 192)));
        dc.Clear();
        dc.SetFont(font);
        dc.DrawText(text, 10, 10);
        dc.DrawText(text, 10, 10);
    }
    return DarkPixels(bitmap.ConvertToImage());
}

class TriangleWindowTest : public MainFrameTest {};

// The empty meal draws no marker, so the diagram's only dark pixels are its three labels: all
// of them show when no label is cut at the window's edges.
TEST_F(TriangleWindowTest, CornerLabelsStayWholeInsideTheWindow) {
    CurrentMeal().clear();
    for (const wxSize& frameSize : {wxSize(200, 200), wxSize(619, 437), wxSize(1200, 250)}) {
        ASSERT_TRUE(WaitFor([&] {
            if (m_frame->GetSize() != frameSize)
                m_frame->SetSize(frameSize);
            PaintNow(m_frame);
            return m_frame->GetSize() == frameSize && !m_frame->m_layoutPending;
        }));
        const wxSize size = m_frame->m_triangle->GetClientSize();
        for (const Language language : {French, English, Spanish}) {
            CurrentLanguage() = language;
            SCOPED_TRACE(testing::Message() << frameSize.x << "x" << frameSize.y << " in "
                                            << static_cast<int>(language));
            wxBitmap bitmap(size, 24);
            wxFont font;
            {
                wxMemoryDC dc(bitmap);
                m_frame->m_triangle->DrawTriangle(dc, 1.0f);
                font = dc.GetFont();
            }
            const Dictionary dictionary = BuildDictionary();
            int whole = 0;
            for (const char* label : {"Glucides", "Lipides", "Protides"})
                whole += DarkPixelsOfText(Translate(dictionary, label), font);
            EXPECT_GT(whole, 0);
            EXPECT_EQ(DarkPixels(bitmap.ConvertToImage()), whole);
        }
    }
}

} // namespace
