// The columns of a food CSV file and the header row that names them.
#pragma once

#include <array>
#include <vector>

#include <wx/string.h>

#include "files/csv_records.h"

enum FoodCsvColumn {
    NameColumn,
    GroupColumn,
    QuantityColumn,
    CarbohydrateColumn,
    ProteinColumn,
    FatColumn,
    FoodCsvColumnCount
};

// The dictionary key of the exported header row, in the column order of the export.
extern const wchar_t* const ExportHeaderKey;

struct FoodCsvHeader {
    // The header texts as written in the file.
    std::vector<wxString> texts;
    // The field index of each column, or -1 when the header does not name it.
    std::array<int, FoodCsvColumnCount> index;

    // Whether the name and the three nutrient columns are named.
    bool HasNeededColumns() const;
};

// Recognises the columns a header row names, in French, English or Spanish, in the singular
// or the plural, case and accents ignored; of two fields naming one column the first counts.
FoodCsvHeader ReadFoodCsvHeader(const CsvRecord& record, bool utf8);
