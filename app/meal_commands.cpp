// The meal composition commands: choosing a food, stepping its quantity, clearing and
// scaling the meal, and the two settings toggles.
#include <wx/button.h>
#include <wx/gauge.h>
#include <wx/radiobox.h>
#include <wx/textctrl.h>
#include <wx/utils.h>

#include "app/food_list.h"
#include "app/main_frame.h"
#include "balance/balance_window.h"
#include "model/food_group.h"
#include "model/food_name.h"
#include "model/food_table.h"
#include "model/meal_items.h"
#include "model/meal_scaling.h"
#include "model/settings.h"
#include "model/typed_number.h"
#include "ui/user_messages.h"

namespace {

constexpr int kJGaugeRange = 20900; // 5000 kcal in kJ
constexpr int kcalGaugeRange = 5000;

} // namespace

void MainFrame::SetChoosingMode(bool choosing) {
    m_chooseButton->Enable(!choosing);
    m_modifyButton->Enable(choosing && !CurrentMeal().empty());
    m_foodChoice->Enable(choosing);
    MealTotal() = NewMealTotal();
    m_plusButton->Enable(!choosing);
    m_minusButton->Enable(!choosing);
    m_incrementBox->Enable(!choosing);
}

void MainFrame::FillFoodChoice() {
    const FoodTable& foods = AvailableFoods();
    wxArrayString names;
    names.reserve(foods.size());
    for (const auto& entry : foods)
        names.push_back(entry.first);
    m_foodChoice->SetNames(names);
    if (names.empty())
        ShowEmptyListMessage();
    else
        m_foodChoice->SetSelection(0);
}

void MainFrame::OnChoose(wxCommandEvent&) {
    SetChoosingMode(true);
}

void MainFrame::OnModify(wxCommandEvent&) {
    SetChoosingMode(false);
}

void MainFrame::OnFoodChosen(wxCommandEvent&) {
    const int selection = m_foodChoice->GetSelection();
    const wxString name =
        selection == wxNOT_FOUND ? wxString() : m_foodChoice->GetString(selection);
    const FoodTable& foods = AvailableFoods();
    const auto food = foods.find(name);
    if (food != foods.end()) {
        FoodItem& selected = SelectedFood();
        selected = FoodItem(food->first, food->second);
        selected.Rescale(0);
        FoodTable& meal = CurrentMeal();
        const auto entry = meal.find(name);
        if (entry == meal.end())
            meal[name];
        else if (entry->second.quantity > 0)
            selected = FoodItem(entry->first, entry->second);
        SetChoosingMode(false);
    }
    MealRest() = MealTotal() - SelectedFood();
}

void MainFrame::OnFoodTyped(wxCommandEvent&) {
    const wxString typed = NormaliseName(m_foodChoice->GetValue());
    if (typed.empty())
        return;
    // The foods whose names start with the typed text are consecutive in name order;
    // the last of them is the one chosen.
    const FoodTable& foods = AvailableFoods();
    const wxString* lastMatch = nullptr;
    for (auto it = foods.lower_bound(typed); it != foods.end() && it->first.StartsWith(typed); ++it)
        lastMatch = &it->first;
    if (lastMatch == nullptr)
        return;
    // The exact name first, so that a food differing only in case is never chosen instead.
    int position = m_foodChoice->FindString(*lastMatch, true);
    if (position == wxNOT_FOUND)
        position = m_foodChoice->FindString(*lastMatch, false);
    m_foodChoice->SetSelection(position);
    if (position != wxNOT_FOUND) {
        wxCommandEvent chosen;
        OnFoodChosen(chosen);
    }
}

void MainFrame::OnIncrement(wxCommandEvent&) {
    switch (m_incrementBox->GetSelection()) {
    case 1:
        IncrementStep() = 10;
        break;
    case 2:
        IncrementStep() = 50;
        break;
    default:
        IncrementStep() = 5;
    }
}

void MainFrame::StepQuantity(int sign) {
    if (m_modifyButton->IsEnabled())
        return;
    FoodItem& selected = SelectedFood();
    selected.Rescale(static_cast<double>(selected.values.quantity) + sign * IncrementStep());
    NewMealTotal() = MealRest() + selected;
    CurrentMeal()[selected.name] = selected.values;
    MarkBalanceStale();
    m_layoutPending = true;
    Refresh(true);
    Update();
}

void MainFrame::OnPlus(wxCommandEvent&) {
    StepQuantity(+1);
}

void MainFrame::OnMinus(wxCommandEvent&) {
    StepQuantity(-1);
}

void MainFrame::OnPurge(wxCommandEvent&) {
    CurrentMeal().clear();
    m_mealFileName.clear();
    SelectedFood() = FoodItem();
    MealTotal() = FoodItem();
    NewMealTotal() = FoodItem();
    SetChoosingMode(true);
    MarkBalanceStale();
    m_layoutPending = true;
    Refresh(true);
    Update();
}

void MainFrame::OnAdjust(wxCommandEvent&) {
    double target = 0;
    FoodTable& meal = CurrentMeal();
    const bool typed = ParseTypedNumber(m_energyText->GetValue(), target);
    if (typed && meal.empty())
        return;
    // A target too large for the meal's numbers counts as no number at all.
    if (!typed || !ScaleMeal(meal, {&MealTotal(), &MealRest(), &NewMealTotal(), &SelectedFood()},
                             target / GroupSum(meal, FoodGroup::All).Energy())) {
        wxBell();
        m_layoutPending = true; // the layout pass writes the meal's energy over the refused text
        Refresh(true);
        return;
    }
    MarkBalanceStale();
    Refresh(true);
}

void MainFrame::MatchGaugeToUnit() {
    m_energyGauge->SetRange(EnergyUnit() == "kcal" ? kcalGaugeRange : kJGaugeRange);
}

void MainFrame::OnUnit(wxCommandEvent&) {
    ToggleEnergyUnit();
    RememberSettings();
    MatchGaugeToUnit();
    MarkBalanceStale();
    m_relabelPending = true;
    m_layoutPending = true;
    Refresh(true);
}

void MainFrame::OnBasis(wxCommandEvent&) {
    ToggleProportionBasis();
    RememberSettings();
    MarkBalanceStale();
    m_relabelPending = true;
    Refresh(true);
}
