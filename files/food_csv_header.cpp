#include "files/food_csv_header.h"

#include "files/csv_cells.h"

const wchar_t* const ExportHeaderKey = L"nom,groupe,quantité,glucides,protides,lipides";

namespace {

struct ColumnWord {
    const char* word; // folded and in the singular
    FoodCsvColumn column;
};

const ColumnWord columnWords[] = {
    {"nom", NameColumn},
    {"name", NameColumn},
    {"nombre", NameColumn},
    {"groupe", GroupColumn},
    {"group", GroupColumn},
    {"grupo", GroupColumn},
    {"qte", QuantityColumn},
    {"qty", QuantityColumn},
    {"qtd", QuantityColumn},
    {"quantite", QuantityColumn},
    {"quantity", QuantityColumn},
    {"cantidad", QuantityColumn},
    {"glucide", CarbohydrateColumn},
    {"carbohydrate", CarbohydrateColumn},
    {"glucido", CarbohydrateColumn},
    {"glu", CarbohydrateColumn},
    {"protide", ProteinColumn},
    {"proteine", ProteinColumn},
    {"protein", ProteinColumn},
    {"proteina", ProteinColumn},
    {"pro", ProteinColumn},
    {"lipide", FatColumn},
    {"fat", FatColumn},
    {"lipido", FatColumn},
    {"lip", FatColumn},
};

// The folded text without one final "s": "glucides" and "glucide" name the same column.
wxString Singular(const wxString& folded) {
    return folded.length() > 3 && folded.Last() == 's' ? folded.Left(folded.length() - 1) : folded;
}

} // namespace

bool FoodCsvHeader::HasNeededColumns() const {
    return index[NameColumn] >= 0 && index[CarbohydrateColumn] >= 0 && index[ProteinColumn] >= 0 &&
           index[FatColumn] >= 0;
}

FoodCsvHeader ReadFoodCsvHeader(const CsvRecord& record, bool utf8) {
    FoodCsvHeader header;
    header.index.fill(-1);
    for (std::size_t field = 0; field < record.fields.size(); ++field) {
        header.texts.push_back(DecodeCell(record.fields[field], utf8));
        const wxString word = Singular(FoldForMatching(header.texts.back()));
        for (const ColumnWord& known : columnWords) {
            if (word == known.word && header.index[known.column] < 0)
                header.index[known.column] = static_cast<int>(field);
        }
    }
    return header;
}
