// The main window's food list keeps, extends or refills its items to match the names given.
#include <gtest/gtest.h>

#include <vector>

#include "app/food_list.h"
#include "app/main_frame.h"
#include "support/gui_test_support.h"

namespace {

wxArrayString Names(std::initializer_list<const char*> names) {
    wxArrayString array;
    for (const char* name : names)
        array.Add(name);
    return array;
}

} // namespace

TEST_F(MainFrameTest, FoodListTakesEveryChangeOfNames) {
    FoodList* list = m_frame->m_foodChoice;
    const struct {
        const char* change;
        wxArrayString names;
    } steps[] = {
        {"filled", Names({"Equilibre", "Pain", "Riz"})},
        {"the same", Names({"Equilibre", "Pain", "Riz"})},
        {"one first", Names({"Abricot", "Equilibre", "Pain", "Riz"})},
        {"one inside", Names({"Abricot", "Equilibre", "Pain", "Pomme", "Riz"})},
        {"one last", Names({"Abricot", "Equilibre", "Pain", "Pomme", "Riz", "Thé"})},
        {"one more but another changed",
         Names({"Abricot", "Equilibre", "Pain", "Poire", "Riz", "Thé", "Zeste"})},
        {"one less", Names({"Abricot", "Equilibre", "Pain", "Poire", "Riz", "Thé"})},
        {"emptied", Names({})},
        {"one into the empty list", Names({"Equilibre"})},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.change);
        list->SetNames(step.names);
        EXPECT_EQ(ListedFoods(list), std::vector<wxString>(step.names.begin(), step.names.end()));
    }
}
