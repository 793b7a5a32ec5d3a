// The meal balance window opened from the main window: both modes, the group list, the
// remembered group, relabelling, layout and closing.
#include <gtest/gtest.h>

#include <wx/app.h>
#include <wx/button.h>
#include <wx/combobox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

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

    BilanRepas* m_balance = nullptr;
};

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
        EXPECT_EQ(m_balance->m_headerLabel->GetLabel(), step.header);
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

} // namespace
