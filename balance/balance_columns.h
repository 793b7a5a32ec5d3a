// The columns of the balance text, measured in a window's font: where its tab stops go, how
// wide its lines are, and the texts of a sample meal by which the window takes its first size.
#pragma once

#include <array>
#include <functional>
#include <vector>

#include <wx/arrstr.h>
#include <wx/string.h>

// The width in pixels of a one-line text in some font.
using TextWidth = std::function<int(const wxString&)>;

// The column headings shown above the balance text: a dictionary key, whose words go over the
// columns.
extern const wchar_t* const BalanceColumnHeadingsKey;

// The words of the column headings in the current language.
wxArrayString BalanceColumnHeadings();

// The four tab stops in pixels: the name column holds 20 of the widest letter, so that every
// food name keeps its values under their headings; each value column holds the widest value
// of a meal or the widest heading of a value in any language, and a gap.
using BalanceTabStops = std::array<int, 4>;
BalanceTabStops BalanceTabStopsFor(const TextWidth& width);

// The width of one line whose tabs move on to the next stop beyond the text before them; past
// the last stop, by the distance between the last two.
int TabbedLineWidth(const wxString& line, const BalanceTabStops& stops, const TextWidth& width);
// The width of the widest line of text.
int WidestTabbedLine(const wxString& text, const BalanceTabStops& stops, const TextWidth& width);

// What the balance window shows of a meal of a few foods in one language: the balance text,
// the sums and percentages lines and the basis caption.
struct BalanceSampleTexts {
    wxString text, sums, percents, basis;
};
// Those texts in each of the three languages, on the current settings.
std::vector<BalanceSampleTexts> BalanceSampleTextsInEveryLanguage();
