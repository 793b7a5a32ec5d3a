#include "ui/suggestion_popup.h"

#include <algorithm>

#include <wx/dc.h>
#include <wx/settings.h>
#include <wx/vlbox.h>

namespace {

// At most this many lines are visible at once; the others are reached by scrolling.
constexpr int visibleLines = 12;
constexpr int textMargin = 4;

} // namespace

// The lines, drawn by the list box itself, which draws the highlight behind them.
class SuggestionList : public wxVListBox {
public:
    // The field's font; the colours are fetched once: asked for at every measure and paint, the
    // toolkit would build a list control each time to read its defaults.
    SuggestionList(wxWindow* parent, const wxFont& font)
        : wxVListBox(parent, wxID_ANY),
          m_textColour(wxSystemSettings::GetColour(wxSYS_COLOUR_LISTBOXTEXT)),
          m_highlightedColour(wxSystemSettings::GetColour(wxSYS_COLOUR_HIGHLIGHTTEXT)),
          m_noticeColour(wxSystemSettings::GetColour(wxSYS_COLOUR_GRAYTEXT)) {
        SetBackgroundColour(wxSystemSettings::GetColour(wxSYS_COLOUR_LISTBOX));
        SetForegroundColour(m_textColour);
        SetFont(font);
        m_lineHeight = GetCharHeight() + 2 * textMargin;
    }

    void SetLines(const std::vector<wxString>& lines, bool notice) {
        m_lines = lines;
        m_notice = notice;
        SetItemCount(m_lines.size());
        RefreshAll();
    }

    bool ShowsNotice() const { return m_notice; }

    int LineHeight() const { return m_lineHeight; }

    int TextWidth() const {
        int width = 0;
        for (const wxString& line : m_lines)
            width = std::max(width, GetTextExtent(line).x);
        return width + 2 * textMargin;
    }

protected:
    void OnDrawItem(wxDC& dc, const wxRect& rect, size_t line) const override {
        dc.SetFont(GetFont());
        dc.SetTextForeground(m_notice           ? m_noticeColour
                             : IsSelected(line) ? m_highlightedColour
                                                : m_textColour);
        dc.DrawText(m_lines[line], rect.x + textMargin,
                    rect.y + (rect.height - dc.GetCharHeight()) / 2);
    }

    wxCoord OnMeasureItem(size_t) const override { return LineHeight(); }

private:
    const wxColour m_textColour, m_highlightedColour, m_noticeColour;
    int m_lineHeight = 0;
    std::vector<wxString> m_lines;
    bool m_notice = false;
};

SuggestionPopup::SuggestionPopup(wxWindow* field, std::function<void(int)> clicked)
    : wxPopupWindow(field, wxBORDER_SIMPLE), m_field(field),
      m_list(new SuggestionList(this, field->GetFont())) {
    // The list's own mouse handling would take the focus from the field: a click chooses the
    // line under it, and the pointer moving over a line highlights it.
    m_list->Bind(wxEVT_LEFT_DOWN, [this, clicked](wxMouseEvent& event) {
        const int line = m_list->VirtualHitTest(event.GetY());
        if (line != wxNOT_FOUND && !ShowsNotice())
            clicked(line);
    });
    m_list->Bind(wxEVT_MOTION, [this](wxMouseEvent& event) {
        const int line = m_list->VirtualHitTest(event.GetY());
        if (line != wxNOT_FOUND && !ShowsNotice())
            Highlight(line);
    });
}

void SuggestionPopup::ShowLines(const std::vector<wxString>& lines, int highlighted) {
    m_list->SetLines(lines, false);
    m_list->SetSelection(highlighted);
    ShowUnderField();
    if (highlighted != wxNOT_FOUND)
        m_list->ScrollToRow(static_cast<size_t>(highlighted));
}

void SuggestionPopup::ShowNotice(const wxString& notice) {
    m_list->SetLines({notice}, true);
    m_list->SetSelection(wxNOT_FOUND);
    ShowUnderField();
}

int SuggestionPopup::Highlighted() const {
    return IsShown() && !ShowsNotice() ? m_list->GetSelection() : wxNOT_FOUND;
}

void SuggestionPopup::Highlight(int line) {
    const int last = static_cast<int>(m_list->GetItemCount()) - 1;
    if (last < 0 || ShowsNotice())
        return;
    m_list->SetSelection(std::clamp(line, 0, last));
}

bool SuggestionPopup::ShowsNotice() const {
    return m_list->ShowsNotice();
}

void SuggestionPopup::ShowUnderField() {
    const int lines = std::min(static_cast<int>(m_list->GetItemCount()), visibleLines);
    const bool scrolls = static_cast<int>(m_list->GetItemCount()) > visibleLines;
    const int scrollBar = scrolls ? wxSystemSettings::GetMetric(wxSYS_VSCROLL_X, m_list) : 0;
    const wxSize border = GetSize() - GetClientSize();
    const wxSize size(std::max(m_field->GetSize().x, m_list->TextWidth() + scrollBar) + border.x,
                      lines * m_list->LineHeight() + border.y);
    // Moved and sized only when that changes: every change is a round trip to the display.
    if (size != GetSize() || !IsShown()) {
        SetSize(size);
        m_list->SetSize(GetClientSize());
        // Below the field, or above it where the screen ends below.
        Position(m_field->GetScreenPosition(), wxSize(0, m_field->GetSize().y));
    }
    Show();
}
