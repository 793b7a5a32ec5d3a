// Speed of the rebuild of the balance text: the food file's table, all groups, as shown by
// "Repalo disponibles".
#include <benchmark/benchmark.h>

#include "balance/balance_text.h"
#include "i18n/dictionary.h"
#include "model/food_group.h"
#include "model/food_table.h"

namespace {

FoodTable MakeTable(int count) {
    FoodTable table;
    for (int i = 0; i < count; ++i) {
        const float f = static_cast<float>(i % 97);
        InsertFood(table, FoodItem(wxString::Format("Aliment %06d", i), 10 + f, 5 + f / 10,
                                   2 + f / 5, 100, i % FoodGroup::All));
    }
    return table;
}

void BM_BalanceText(benchmark::State& state) {
    const FoodTable table = MakeTable(static_cast<int>(state.range(0)));
    const Dictionary dictionary = BuildDictionary();
    for (auto _ : state) {
        const wxString heading = BalanceHeading(dictionary, true, "defaut.rplo");
        wxString text = BalanceText(dictionary, table, FoodGroup::All, heading);
        benchmark::DoNotOptimize(text);
        wxString sums = BalanceSumsLabel(table, FoodGroup::All);
        wxString percents = BalancePercentsLabel(table, FoodGroup::All);
        benchmark::DoNotOptimize(sums);
        benchmark::DoNotOptimize(percents);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_BalanceText)->Arg(100)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
