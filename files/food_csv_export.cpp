// Writing a food table as CSV.
#include <charconv>

#include "files/csv_records.h"
#include "files/food_csv.h"
#include "files/food_csv_header.h"
#include "i18n/dictionary.h"

namespace {

void AppendNumber(std::string& out, float value) {
    // The shortest text that reads back to the same float.
    char text[32];
    const auto end = std::to_chars(text, text + sizeof text, value).ptr;
    out += ',';
    out.append(text, end);
}

} // namespace

std::string ExportFoodCsv(const FoodTable& foods) {
    std::string out(Translate(BuildDictionary(), ExportHeaderKey).utf8_str());
    out += '\n';
    for (const auto& [name, values] : foods) {
        AppendCsvField(out, name.utf8_str().data());
        out += ',';
        out += std::to_string(values.group);
        AppendNumber(out, values.quantity);
        AppendNumber(out, values.carbohydrate);
        AppendNumber(out, values.protein);
        AppendNumber(out, values.fat);
        out += '\n';
    }
    return out;
}
