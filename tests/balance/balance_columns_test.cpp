// The tab stops of the balance text and the width of its lines, in a font of 10 pixels a
// character; the sample texts that size the window, in the three languages.
#include <gtest/gtest.h>

#include "balance/balance_columns.h"
#include "support/core_fixture.h"

namespace {

int TenPixelsACharacter(const wxString& text) {
    return 10 * static_cast<int>(text.length());
}

class BalanceColumnsTest : public CoreStateTest {};

TEST_F(BalanceColumnsTest, NameColumnHoldsTwentyCharactersAndValueColumnsTheWidestHeading) {
    // 20 letters and a gap of two spaces; the widest nutrient heading has 8 characters
    // ("Carbohyd", "Protides", "proteína") and is wider than a value ("0000.0").
    const BalanceTabStops stops = BalanceTabStopsFor(TenPixelsACharacter);
    EXPECT_EQ(stops, (BalanceTabStops{220, 320, 420, 520}));
    EXPECT_EQ(CurrentLanguage(), French) << "the language is put back";
}

TEST_F(BalanceColumnsTest, TabsMoveToTheNextStopBeyondTheTextBeforeThem) {
    const BalanceTabStops stops{100, 200, 300, 400};
    const struct {
        const char* line;
        int width;
    } cases[] = {
        {"", 0},
        {"abc", 30},
        {"abc\t1.0", 130},
        {"a\tb\tc\td\te", 410},
        {"twelve chars\t1", 210}, // 120 pixels: past the first stop, to the second
        {"a\t\t\t\t\t\t", 600},   // past the last stop, by the last interval
        {"exactly 10\tx", 210},   // a text ending on a stop goes on to the next one
    };
    for (const auto& c : cases)
        EXPECT_EQ(TabbedLineWidth(c.line, stops, TenPixelsACharacter), c.width) << c.line;
    EXPECT_EQ(WidestTabbedLine("a\tb\nlonger line\n", stops, TenPixelsACharacter), 110);
}

TEST_F(BalanceColumnsTest, SampleTextsComeInEachLanguage) {
    const std::vector<BalanceSampleTexts> texts = BalanceSampleTextsInEveryLanguage();
    ASSERT_EQ(texts.size(), 3u);
    EXPECT_TRUE(texts[0].text.StartsWith(L"État du menu en cours\n"));
    EXPECT_TRUE(texts[1].basis.StartsWith("Percent of"));
    EXPECT_TRUE(texts[2].text.Contains("\nCompote sans sucre a\t"));
    EXPECT_TRUE(texts[2].percents.EndsWith(" kJ"));
    EXPECT_EQ(CurrentLanguage(), French);
}

} // namespace
