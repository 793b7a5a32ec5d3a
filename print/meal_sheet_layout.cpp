// Pages, lines and texts of the meal sheet.
#include "print/meal_sheet_layout.h"

#include <algorithm>

#include "model/food_group.h"
#include "model/settings.h"

namespace {

wxString Grams(float value) {
    return wxString::Format("%4.1f", static_cast<double>(value));
}

wxString EnergyText(const FoodItem& item) {
    return wxString::Format("%4.0f", static_cast<double>(item.Energy()));
}

wxString Share(double percent) {
    return wxString::Format("%3.1f %%", percent);
}

} // namespace

MealSheetPlan PlanMealSheet(std::size_t foodCount, int linesPerPage, int headingLines,
                            int summaryLines, int diagramLines) {
    const int body = std::max(1, linesPerPage - headingLines);
    MealSheetPlan plan{{}, {1, 0}, {1, 0}, 1};
    int used = 0;
    const auto place = [&](int lines) {
        if (used > 0 && used + lines > body) {
            ++plan.pageCount;
            used = 0;
        }
        const SheetPlace where{plan.pageCount, headingLines + used};
        used += lines;
        return where;
    };
    plan.foods.reserve(foodCount);
    for (std::size_t food = 0; food < foodCount; ++food)
        plan.foods.push_back(place(1));
    plan.summary = place(summaryLines);
    plan.diagram = place(diagramLines);
    return plan;
}

const std::array<SheetColumn, SheetColumnCount>& SheetColumns() {
    static const std::array<SheetColumn, SheetColumnCount> columns = {{{0, 200, false},
                                                                       {200, 385, false},
                                                                       {385, 515, true},
                                                                       {515, 645, true},
                                                                       {645, 755, true},
                                                                       {755, 850, true},
                                                                       {850, 1000, true}}};
    return columns;
}

SheetRow SheetColumnTitles(const Dictionary& dictionary) {
    return {Translate(dictionary, "Aliment"),
            Translate(dictionary, "Groupe"),
            Translate(dictionary, L"Quantité (g)"),
            Translate(dictionary, "Glucides"),
            Translate(dictionary, "Protides"),
            Translate(dictionary, "Lipides"),
            wxString::Format(Translate(dictionary, L"Énergie (%s)"), EnergyUnit())};
}

SheetRow SheetFoodRow(const wxString& name, const NutrientValues& values) {
    const GroupNameTable groups = BuildGroupNameTable();
    return {name,
            GroupName(groups, values.group),
            Grams(values.quantity),
            Grams(values.carbohydrate),
            Grams(values.protein),
            Grams(values.fat),
            EnergyText(FoodItem(name, values))};
}

SheetRow SheetTotalsRow(const Dictionary& dictionary, const FoodTable& meal) {
    const FoodItem total = GroupSum(meal, FoodGroup::All);
    SheetRow row = SheetFoodRow(Translate(dictionary, "Total"), total.values);
    row[1].clear();
    return row;
}

SheetRow SheetSharesRow(const wxString& label, const FoodItem& item, bool withEnergy) {
    return {label,
            wxString(),
            wxString(),
            Share(item.CarbohydratePercent()),
            Share(item.ProteinPercent()),
            Share(item.FatPercent()),
            withEnergy ? EnergyText(item) : wxString()};
}
