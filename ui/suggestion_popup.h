// The list of suggestions shown under a text field while the user types. It is a popup that
// never takes the keyboard focus, so that typing goes on in the field while it is shown.
#pragma once

#include <functional>
#include <vector>

#include <wx/popupwin.h>
#include <wx/string.h>

class SuggestionList;

class SuggestionPopup : public wxPopupWindow {
public:
    // clicked is called with the line the user clicks.
    SuggestionPopup(wxWindow* field, std::function<void(int)> clicked);

    // Shows lines under the field with one of them highlighted (wxNOT_FOUND: none).
    void ShowLines(const std::vector<wxString>& lines, int highlighted);
    // Shows one grey line that cannot be highlighted nor chosen.
    void ShowNotice(const wxString& notice);

    // The highlighted line, wxNOT_FOUND when none is (always so for a notice).
    int Highlighted() const;
    // Highlights line, kept within the lines shown, and scrolls it into view.
    void Highlight(int line);
    bool ShowsNotice() const;

private:
    void ShowUnderField();

    wxWindow* m_field;
    SuggestionList* m_list;
};
