// Tab stops and line widths of the balance text, and the sample meal that sizes its window.
#include "balance/balance_columns.h"

#include <algorithm>

#include <wx/tokenzr.h>

#include "balance/balance_text.h"
#include "i18n/dictionary.h"
#include "i18n/language.h"
#include "model/food_group.h"
#include "model/food_table.h"

namespace {

constexpr int NameLength = 20;

// Runs action once in each language, then puts the current language back.
void InEveryLanguage(const std::function<void()>& action) {
    const Language current = CurrentLanguage();
    for (const Language language : {French, English, Spanish}) {
        CurrentLanguage() = language;
        action();
    }
    CurrentLanguage() = current;
}

} // namespace

const wchar_t* const BalanceColumnHeadingsKey =
    L"Nom                         Glucide   Protides  Lipides   Qté";

wxArrayString BalanceColumnHeadings() {
    return wxStringTokenize(Translate(BuildDictionary(), BalanceColumnHeadingsKey), " ");
}

BalanceTabStops BalanceTabStopsFor(const TextWidth& width) {
    int value = width("0000.0");
    InEveryLanguage([&] {
        const wxArrayString headings = BalanceColumnHeadings();
        // The headings of the three nutrients: the name comes first, the quantity last.
        for (std::size_t i = 1; i + 1 < headings.size(); ++i)
            value = std::max(value, width(headings[i]));
    });
    const int gap = width("  ");
    const int name = width(wxString('W', NameLength)) + gap;
    value += gap;
    return {name, name + value, name + 2 * value, name + 3 * value};
}

int TabbedLineWidth(const wxString& line, const BalanceTabStops& stops, const TextWidth& width) {
    int x = 0;
    wxStringTokenizer fields(line, "\t", wxTOKEN_RET_EMPTY_ALL);
    while (fields.HasMoreTokens()) {
        x += width(fields.GetNextToken());
        if (fields.GetLastDelimiter() != '\t')
            break;
        const auto next = std::upper_bound(stops.begin(), stops.end(), x);
        x = next != stops.end() ? *next : x + stops[3] - stops[2];
    }
    return x;
}

int WidestTabbedLine(const wxString& text, const BalanceTabStops& stops, const TextWidth& width) {
    int widest = 0;
    wxStringTokenizer lines(text, "\n", wxTOKEN_RET_EMPTY_ALL);
    while (lines.HasMoreTokens())
        widest = std::max(widest, TabbedLineWidth(lines.GetNextToken(), stops, width));
    return widest;
}

std::vector<BalanceSampleTexts> BalanceSampleTextsInEveryLanguage() {
    FoodTable meal;
    InsertFood(meal, FoodItem("Compote sans sucre a", 24, 0.6f, 0.2f, 120, FoodGroup::Fruit));
    InsertFood(meal, FoodItem("Pain", 200, 32, 4, 400, FoodGroup::Grain));
    InsertFood(meal, FoodItem("Beurre", 0.1f, 0.1f, 16.4f, 20, FoodGroup::Fat));
    std::vector<BalanceSampleTexts> texts;
    InEveryLanguage([&] {
        const Dictionary dictionary = BuildDictionary();
        texts.push_back({BalanceText(dictionary, meal, FoodGroup::All,
                                     BalanceHeading(dictionary, false, wxString())),
                         BalanceSumsLabel(meal, FoodGroup::All),
                         BalancePercentsLabel(meal, FoodGroup::All),
                         BalanceBasisCaption(dictionary)});
    });
    return texts;
}
