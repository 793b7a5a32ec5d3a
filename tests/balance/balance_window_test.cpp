// The meal balance window opened from the main window: both modes, the group list, the
// remembered group, relabelling, layout and closing.
#include <gtest/gtest.h>

#include <wx/app.h>
#include <wx/button.h>
#include <wx/combobox.h>
#include <wx/settings.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/tokenzr.h>

#include "app/main_frame.h"
#include "balance/balance_text.h"
#include "balance/balance_window.h"
#include "i18n/dictionary.h"
#include "model/food_group.h"
#include "model/food_table.h"
#include "support/gui_test_support.h"

namespace {

class BalanceWindowTest : public MainFrameStartTest {
protected:
    void SetUp() override {
        MainFrameStartTest::SetUp();
        FoodTable foods;
        InsertFood(foods, FoodItem("Equilibre", 61.4f, 20.4f, 18.2f, 100, FoodGroup::Milk));
        InsertFood(foods, FoodItem("Pain", 50, 8, 1, 100, FoodGroup::Grain));
        InsertFood(foods, FoodItem("Pomme", 12, 0.3f, 0.2f, 100, FoodGroup::Fruit));
        WriteFoodTable(m_prefix.DataDir() + "/defaut.rplo", foods);
        StartMainFrame();
        m_balance = m_frame->m_balance;
    }

    void Open(void (MainFrame::*command)(wxCommandEvent&)) {
        wxCommandEvent event;
        MainFrame* frame = m_frame; // GCC's vptr check misreads this->m_frame->*command
        (frame->*command)(event);
        ASSERT_TRUE(WaitFor([this] {
            return m_balance->IsShown() && !m_balance->m_refreshPending &&
                   !m_balance->m_relabelPending;
        })) << "the balance window was never painted";
    }

    void SelectGroup(int group) {
        m_balance->m_groupCombo->SetSelection(group);
        wxCommandEvent event(wxEVT_COMBOBOX, m_balance->m_groupCombo->GetId());
        event.SetInt(group);
        m_balance->OnGroupSelected(event);
    }

    // What the window must show for its table, a group and a heading.
    void ExpectBalance(int group, const wxString& heading) {
        const FoodTable& table = *m_balance->m_table;
        EXPECT_EQ(m_balance->m_groupCombo->GetSelection(), group);
        EXPECT_EQ(m_balance->m_balanceText->GetValue(),
                  BalanceText(BuildDictionary(), table, group, heading));
        EXPECT_EQ(m_balance->m_sumsValue->GetLabel(), BalanceSumsLabel(table, group));
        EXPECT_EQ(m_balance->m_percentsValue->GetLabel(), BalancePercentsLabel(table, group));
    }

    std::vector<wxString> GroupEntries() const {
        std::vector<wxString> entries;
        for (unsigned i = 0; i < m_balance->m_groupCombo->GetCount(); ++i)
            entries.push_back(m_balance->m_groupCombo->GetString(i));
        return entries;
    }

    static std::vector<wxString> GroupNames() {
        const GroupNameTable names = BuildGroupNameTable();
        std::vector<wxString> entries;
        for (int code = 0; code < 8; ++code)
            entries.push_back(GroupName(names, code));
        return entries;
    }

    // A meal of a few foods, the first with a name of 20 characters, shown in the window in
    // language, its column headings placed.
    void OpenMealInLanguage(void (MainFrame::*language)(wxCommandEvent&)) {
        CurrentMeal()["Compote sans sucre a"] = NutrientValues{4, 24, 0.6f, 0.2f, 120};
        CurrentMeal()["Pain"] = NutrientValues{2, 200, 32, 4, 400};
        CurrentMeal()["Beurre"] = NutrientValues{3, 0.1f, 0.1f, 16.4f, 20};
        wxCommandEvent event;
        MainFrame* frame = m_frame;
        (frame->*language)(event);
        PaintNow(m_frame);
        Open(&MainFrame::OnMealBalance);
        ASSERT_TRUE(WaitFor([this] {
            PaintNow(m_balance);
            return m_balance->m_headingAttemptsLeft == 0 && !m_balance->m_relabelPending;
        }));
    }

    // Where each tab-separated field of a line of the balance text starts, in screen pixels.
    std::vector<int> FieldStarts(long line) const {
        const wxTextCtrl* text = m_balance->m_balanceText;
        long position = text->XYToPosition(0, line);
        std::vector<int> starts;
        for (const wxString& field : wxSplit(text->GetLineText(line), '\t', '\0')) {
            starts.push_back(text->ClientToScreen(text->PositionToCoords(position)).x);
            position += static_cast<long>(field.length()) + 1;
        }
        return starts;
    }

    BilanRepas* m_balance = nullptr;
};

using LanguageCommand = void (MainFrame::*)(wxCommandEvent&);
const LanguageCommand languages[] = {&MainFrame::OnFrench, &MainFrame::OnEnglish,
                                     &MainFrame::OnSpanish};

TEST_F(BalanceWindowTest, OpensOnTheMealAndOnTheFoodFile) {
    EXPECT_FALSE(m_balance->IsShown());
    EXPECT_EQ(GroupEntries(), std::vector<wxString>{"Vide"});

    CurrentMeal()["Pain"] = AvailableFoods().at("Pain");
    CurrentMeal()["Pomme"] = NutrientValues{FoodGroup::Fruit, 0.01f, 0, 0, 0.1f};
    Open(&MainFrame::OnMealBalance);
    EXPECT_EQ(m_balance->GetTitle(), "Bilan repas");
    EXPECT_EQ(m_balance->m_table, &CurrentMeal());
    EXPECT_EQ(GroupEntries(), GroupNames());
    ExpectBalance(FoodGroup::All, L"État du menu en cours");
    EXPECT_EQ(m_balance->m_basisLabel->GetLabel(), L"Pourcentage d'énergie");

    Open(&MainFrame::OnAvailableFoods);
    EXPECT_EQ(m_balance->GetTitle(), "Aliments disponibles");
    EXPECT_EQ(m_balance->m_table, &AvailableFoods());
    ExpectBalance(FoodGroup::All, "Fichier d'aliments : defaut.rplo");
    EXPECT_TRUE(
        m_balance->m_balanceText->GetValue().Contains("\nPomme\t12.0\t 0.3\t 0.2\t100.0\n"));
}

TEST_F(BalanceWindowTest, ControlsArePlacedInThousandthsOfTheClientSize) {
    Open(&MainFrame::OnMealBalance);
    m_balance->SetClientSize(500, 400);
    ASSERT_TRUE(WaitFor([this] {
        PaintNow(m_balance);
        return m_balance->GetClientSize() == wxSize(500, 400) && !m_balance->m_layoutPending &&
               m_balance->m_balanceText->GetRect() == wxRect(10, 80, 480, 220);
    })) << "text control at "
        << m_balance->m_balanceText->GetRect().x << "," << m_balance->m_balanceText->GetRect().y;
    EXPECT_EQ(m_balance->m_groupCombo->GetPosition(), wxPoint(10, 12));
    EXPECT_EQ(m_balance->m_basisLabel->GetRect(), wxRect(150, 368, 250, 20));
}

TEST_F(BalanceWindowTest, SelectedGroupSurvivesCloseReopenAndLanguageChange) {
    CurrentMeal()["Pain"] = AvailableFoods().at("Pain");
    Open(&MainFrame::OnAvailableFoods);
    SelectGroup(FoodGroup::Grain);
    EXPECT_EQ(m_balance->m_selectedGroup, FoodGroup::Grain);
    ExpectBalance(FoodGroup::Grain, "Fichier d'aliments : defaut.rplo");
    EXPECT_FALSE(m_balance->m_balanceText->GetValue().Contains("Pomme"));

    // Closing only hides the window: it stays a child of the main window, with its state.
    m_balance->Close();
    wxTheApp->Yield(true);
    EXPECT_FALSE(m_balance->IsShown());
    EXPECT_FALSE(m_balance->IsBeingDeleted());
    EXPECT_NE(m_frame->GetChildren().Find(m_balance), nullptr);

    Open(&MainFrame::OnMealBalance);
    ExpectBalance(FoodGroup::Grain, L"État du menu en cours");

    wxCommandEvent event;
    m_frame->OnEnglish(event);
    PaintNow(m_frame);
    ASSERT_TRUE(WaitFor([this] { return !m_balance->m_relabelPending; }));
    EXPECT_EQ(GroupEntries(), GroupNames());
    EXPECT_EQ(GroupEntries().back(), "All groups");
    ExpectBalance(FoodGroup::Grain, "Current meal's state");
    EXPECT_TRUE(m_balance->m_balanceText->GetValue().StartsWith(
        "Current meal's state\nname\tCar\tPro\tFat\tQty\nPain\t"));
    EXPECT_EQ(m_balance->GetTitle(), "Meal balance");
    EXPECT_EQ(m_balance->m_basisLabel->GetLabel(), "Percent of energy");
    EXPECT_EQ(m_balance->m_massLabel->GetLabel(), "weight");
}

// The relabelling translates the title, the static texts and the button from whatever language
// they show; the window rebuilds the basis caption, the group list and the balance itself.
TEST_F(BalanceWindowTest, LanguageCommandsRelabelEveryTextOfTheShownWindow) {
    Open(&MainFrame::OnAvailableFoods);
    SelectGroup(FoodGroup::Fruit);
    const auto spaces = [](size_t count) { return wxString(' ', count); };
    const struct {
        void (MainFrame::*command)(wxCommandEvent&);
        const wchar_t* title;
        wxString header;
        const wchar_t *mass, *percent, *print, *basis, *allGroups, *heading;
    } steps[] = {
        {&MainFrame::OnEnglish, L"Available foods",
         "Name" + spaces(24) + "Carbohyd" + spaces(2) + "Protein" + spaces(6) + "Fat" + spaces(3) +
             "Qty",
         L"weight", L"Percent", L"Print", L"Percent of energy", L"All groups",
         L"Food file: defaut.rplo"},
        {&MainFrame::OnSpanish, L"Alimentos disponibles",
         "Nombre" + spaces(21) + L"Glúcido" + spaces(2) + L"Proteína" + spaces(4) + L"Lípidos" +
             spaces(2) + "Cant.",
         L"masa", L"Porcentaje", L"Impresión", L"Porcentaje de energía", L"Todos los grupos",
         L"Archivo de alimentos: defaut.rplo"},
        {&MainFrame::OnFrench, L"Aliments disponibles",
         "Nom" + spaces(25) + "Glucide" + spaces(3) + "Protides" + spaces(2) + "Lipides" +
             spaces(3) + L"Qté",
         L"masse", L"Pourcentages", L"Impression", L"Pourcentage d'énergie", L"Tous les groupes",
         L"Fichier d'aliments : defaut.rplo"},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.title);
        wxCommandEvent event;
        MainFrame* frame = m_frame; // a member pointer called through m_frame trips GCC's UBSan
        (frame->*step.command)(event);
        PaintNow(m_frame);
        ASSERT_TRUE(WaitFor([this] { return !m_balance->m_relabelPending; }));
        EXPECT_EQ(m_balance->GetTitle(), step.title);
        // The headings' words, spaced over the columns.
        EXPECT_EQ(wxStringTokenize(m_balance->m_headerLabel->GetLabel()),
                  wxStringTokenize(step.header));
        EXPECT_EQ(m_balance->m_massLabel->GetLabel(), step.mass);
        EXPECT_EQ(m_balance->m_percentLabel->GetLabel(), step.percent);
        EXPECT_EQ(m_balance->m_printButton->GetLabel(), step.print);
        EXPECT_EQ(m_balance->m_basisLabel->GetLabel(), step.basis);
        EXPECT_EQ(GroupEntries(), GroupNames());
        EXPECT_EQ(GroupEntries().back(), step.allGroups);
        ExpectBalance(FoodGroup::Fruit, step.heading);
    }
}

TEST_F(BalanceWindowTest, NoSelectionMeansAllGroups) {
    Open(&MainFrame::OnAvailableFoods);
    SelectGroup(FoodGroup::Fruit);
    m_balance->m_groupCombo->SetSelection(wxNOT_FOUND);
    m_balance->m_refreshPending = true;
    PaintNow(m_balance);
    ASSERT_TRUE(WaitFor([this] { return !m_balance->m_refreshPending; }));
    ExpectBalance(FoodGroup::All, "Fichier d'aliments : defaut.rplo");
    EXPECT_EQ(m_balance->m_selectedGroup, FoodGroup::All);
}

// A name of 20 characters keeps its values under their headings: every line's fields start
// where the column header's do, and the headings above the text start there too (to within a
// space). The text is black on white: read-only, not disabled.
TEST_F(BalanceWindowTest, ValuesOfATwentyCharacterNameStayUnderTheirHeadings) {
    for (const LanguageCommand language : languages) {
        OpenMealInLanguage(language);
        SCOPED_TRACE(m_balance->GetTitle());
        const wxTextCtrl* text = m_balance->m_balanceText;
        ASSERT_TRUE(text->GetLineText(3).StartsWith("Compote sans sucre a\t"));
        const std::vector<int> columns = FieldStarts(1);
        ASSERT_EQ(columns.size(), 5u);
        for (const long line : {2, 3, 4})
            EXPECT_EQ(FieldStarts(line), columns) << text->GetLineText(line);

        const wxStaticText* headings = m_balance->m_headerLabel;
        const wxString label = headings->GetLabel();
        const int space = headings->GetTextExtent(" ").x;
        std::size_t column = 0;
        for (std::size_t i = 0; i < label.length(); ++i) {
            if (label[i] == ' ' || (i > 0 && label[i - 1] != ' '))
                continue;
            const int x =
                headings->ClientToScreen(wxPoint(headings->GetTextExtent(label.Left(i)).x, 0)).x;
            ASSERT_LT(column, columns.size());
            // The first heading cannot go left of the label, which starts right of the text.
            if (column > 0) {
                EXPECT_NEAR(x, columns[column], space + 1) << label;
            }
            ++column;
        }
        EXPECT_EQ(column, columns.size());

        EXPECT_TRUE(text->IsEnabled());
        EXPECT_FALSE(text->IsEditable());
        EXPECT_EQ(text->GetDefaultStyle().GetTextColour().GetAsString(),
                  wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOWTEXT).GetAsString());
    }
}

// At its first size the window shows every line of a meal of a few foods whole, in every
// language: no line of the text wraps or runs past the control, and the sums, the percentages
// and the basis caption fit their labels.
TEST_F(BalanceWindowTest, FirstSizeShowsEveryLineOfAMealWhole) {
    for (const LanguageCommand language : languages) {
        OpenMealInLanguage(language);
        SCOPED_TRACE(m_balance->GetTitle());
        const wxTextCtrl* text = m_balance->m_balanceText;
        const int textWidth = text->GetClientSize().x;
        for (long line = 0; line + 1 < text->GetNumberOfLines(); ++line) {
            const wxString content = text->GetLineText(line);
            if (content.empty())
                continue;
            const long first = text->XYToPosition(0, line);
            const long last = first + static_cast<long>(content.length()) - 1;
            const wxPoint start = text->PositionToCoords(first);
            const wxPoint end = text->PositionToCoords(last);
            EXPECT_EQ(end.y, start.y) << "wrapped: " << content;
            EXPECT_LE(end.x + text->GetTextExtent(content.Last()).x, textWidth) << content;
        }
        for (const wxStaticText* label :
             {m_balance->m_sumsValue, m_balance->m_percentsValue, m_balance->m_basisLabel})
            EXPECT_LE(label->GetTextExtent(label->GetLabel()).x, label->GetSize().x)
                << label->GetLabel();
    }
}

} // namespace
