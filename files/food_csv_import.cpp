// Reading a food table from CSV bytes.
#include <map>
#include <vector>

#include "files/csv_cells.h"
#include "files/csv_records.h"
#include "files/food_csv.h"
#include "files/food_csv_header.h"
#include "i18n/dictionary.h"
#include "model/food_group.h"
#include "model/food_name.h"

namespace {

constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";
constexpr std::size_t NameLength = 20;
constexpr float DefaultQuantity = 100.0f;
// How many line numbers of dropped rows the notice lists.
constexpr std::size_t ListedLines = 20;

// The messages, French keys of the dictionary. Their arguments: the file, the line, the
// column's header text and the cell.
const wchar_t* const NoHeaderMessage =
    L"Le fichier %s ne peut pas être importé : sa ligne %d ne nomme pas les colonnes du nom, "
    L"des glucides, des protides et des lipides.";
const wchar_t* const NotANumberMessage =
    L"Le fichier %s ne peut pas être importé : ligne %d, colonne « %s », « %s » n'est pas un "
    L"nombre.";
const wchar_t* const TooLargeMessage =
    L"Le fichier %s ne peut pas être importé : ligne %d, colonne « %s », « %s » dépasse la plus "
    L"grande valeur possible.";
const wchar_t* const BadGroupMessage =
    L"Le fichier %s ne peut pas être importé : ligne %d, colonne « %s », « %s » n'est pas un "
    L"groupe : un code de 0 à 7 ou un nom de groupe est attendu.";
const wchar_t* const BadQuantityMessage =
    L"Le fichier %s ne peut pas être importé : ligne %d, colonne « %s », la quantité « %s » "
    L"n'est pas plus grande que 0.";
const wchar_t* const MissingNameMessage =
    L"Le fichier %s ne peut pas être importé : ligne %d, colonne « %s », le nom manque.";
const wchar_t* const OpenQuoteMessage =
    L"Le fichier %s ne peut pas être importé : les guillemets ouverts à la ligne %d ne sont "
    L"jamais fermés.";
const wchar_t* const OneDuplicateMessage =
    L"Le fichier %s répète un nom à la ligne %d : cette ligne est ignorée, la première ligne de "
    L"ce nom est gardée.";
const wchar_t* const DuplicatesMessage =
    L"Le fichier %s répète des noms : %d lignes sont ignorées (lignes %s), la première ligne de "
    L"chaque nom est gardée.";

// The group names in the three languages, folded, with their codes.
std::map<wxString, int> FoldedGroupNames(const Dictionary& dictionary) {
    std::map<wxString, int> codes;
    for (int code = Meat; code <= All; ++code) {
        const wxString key = GroupKey(code);
        const auto& texts = dictionary.at(key);
        for (const wxString& text : {key, texts.at(English), texts.at(Spanish)})
            codes.emplace(FoldForMatching(text), code);
    }
    return codes;
}

bool IsBlank(const CsvRecord& record) {
    for (std::string_view field : record.fields) {
        if (!TrimBlanks(field).empty())
            return false;
    }
    return true;
}

// The first record that is not blank, or an empty record on the line after the last.
CsvRecord FirstRecord(std::string_view bytes, char separator, std::vector<std::string>& storage) {
    CsvRecord first;
    first.line = 1;
    SplitCsvRecords(bytes, separator, [&](const CsvRecord& record) {
        first.line = record.line;
        if (IsBlank(record))
            return true;
        storage.assign(record.fields.begin(), record.fields.end());
        first.fields.assign(storage.begin(), storage.end());
        return false;
    });
    return first;
}

class FoodCsvImport {
public:
    FoodCsvImport(const wxString& path, FoodTable& foods) : m_path(path), m_foods(foods) {}

    bool Run(std::string_view bytes, wxString& error, wxString& notice);

private:
    bool FindHeader(std::string_view bytes);
    bool ReadRow(const CsvRecord& record);
    bool ReadNumber(const CsvRecord& record, FoodCsvColumn column, float& value);
    bool ReadGroup(const CsvRecord& record, std::int32_t& group);
    std::string_view Cell(const CsvRecord& record, FoodCsvColumn column) const;
    bool Fail(const wchar_t* message, const CsvRecord& record, FoodCsvColumn column);
    wxString DuplicatesNotice() const;

    const wxString& m_path;
    FoodTable& m_foods;
    const Dictionary m_dictionary = BuildDictionary();
    std::map<wxString, int> m_groupCodes; // filled when a group is first given by name
    bool m_utf8 = true;
    char m_separator = ',';
    FoodCsvHeader m_header;
    std::vector<int> m_droppedLines;
    wxString m_name; // the name cell of the row being read, decoded
    wxString m_error;
};

bool FoodCsvImport::Run(std::string_view bytes, wxString& error, wxString& notice) {
    m_foods.clear();
    if (bytes.substr(0, ByteOrderMark.size()) == ByteOrderMark)
        bytes.remove_prefix(ByteOrderMark.size());
    m_utf8 = IsUtf8(bytes);
    if (!FindHeader(bytes)) {
        error = m_error;
        return false;
    }
    bool readingHeader = true;
    const CsvSplitEnd end = SplitCsvRecords(bytes, m_separator, [&](const CsvRecord& record) {
        if (readingHeader) {
            readingHeader = IsBlank(record);
            return true;
        }
        return ReadRow(record);
    });
    if (m_error.empty() && !end.complete)
        m_error = wxString::Format(Translate(m_dictionary, OpenQuoteMessage), m_path, end.openLine);
    if (!m_error.empty()) {
        error = m_error;
        return false;
    }
    notice = DuplicatesNotice();
    return true;
}

bool FoodCsvImport::FindHeader(std::string_view bytes) {
    int firstLine = 1;
    for (char separator : {',', ';', '\t'}) {
        std::vector<std::string> storage;
        const CsvRecord first = FirstRecord(bytes, separator, storage);
        firstLine = first.line;
        m_header = ReadFoodCsvHeader(first, m_utf8);
        if (m_header.HasNeededColumns()) {
            m_separator = separator;
            return true;
        }
    }
    m_error = wxString::Format(Translate(m_dictionary, NoHeaderMessage), m_path, firstLine);
    return false;
}

std::string_view FoodCsvImport::Cell(const CsvRecord& record, FoodCsvColumn column) const {
    const int index = m_header.index[column];
    return index >= 0 && static_cast<std::size_t>(index) < record.fields.size()
               ? TrimBlanks(record.fields[index])
               : std::string_view();
}

bool FoodCsvImport::Fail(const wchar_t* message, const CsvRecord& record, FoodCsvColumn column) {
    m_error = wxString::Format(Translate(m_dictionary, message), m_path, record.line,
                               m_header.texts[m_header.index[column]],
                               DecodeCell(Cell(record, column), m_utf8));
    return false;
}

bool FoodCsvImport::ReadRow(const CsvRecord& record) {
    if (IsBlank(record))
        return true;
    const std::string_view nameCell = Cell(record, NameColumn);
    if (nameCell.empty()) {
        m_error = wxString::Format(Translate(m_dictionary, MissingNameMessage), m_path, record.line,
                                   m_header.texts[m_header.index[NameColumn]]);
        return false;
    }
    NutrientValues values;
    values.quantity = DefaultQuantity;
    if (!ReadGroup(record, values.group))
        return false;
    if (!Cell(record, QuantityColumn).empty()) {
        if (!ReadNumber(record, QuantityColumn, values.quantity))
            return false;
        if (!(values.quantity > 0.0f))
            return Fail(BadQuantityMessage, record, QuantityColumn);
    }
    if (!ReadNumber(record, CarbohydrateColumn, values.carbohydrate) ||
        !ReadNumber(record, ProteinColumn, values.protein) ||
        !ReadNumber(record, FatColumn, values.fat))
        return false;
    const std::size_t before = m_foods.size();
    // Names cut first, then normalised, so that a cut name has no trailing space either.
    DecodeCell(nameCell, m_utf8, NameLength, m_name);
    m_foods.emplace_hint(m_foods.end(), NormaliseName(m_name), values);
    if (m_foods.size() == before)
        m_droppedLines.push_back(record.line);
    return true;
}

bool FoodCsvImport::ReadNumber(const CsvRecord& record, FoodCsvColumn column, float& value) {
    switch (ReadNumberCell(Cell(record, column), m_separator != ',', value)) {
    case NumberCell::Number:
        return true;
    case NumberCell::TooLarge:
        return Fail(TooLargeMessage, record, column);
    case NumberCell::NotANumber:
        break;
    }
    return Fail(NotANumberMessage, record, column);
}

bool FoodCsvImport::ReadGroup(const CsvRecord& record, std::int32_t& group) {
    const std::string_view cell = Cell(record, GroupColumn);
    if (cell.empty())
        return true;
    if (cell.size() == 1 && cell[0] >= '0' && cell[0] <= '7') {
        group = cell[0] - '0';
        return true;
    }
    if (m_groupCodes.empty())
        m_groupCodes = FoldedGroupNames(m_dictionary);
    const auto found = m_groupCodes.find(FoldForMatching(DecodeCell(cell, m_utf8)));
    if (found == m_groupCodes.end())
        return Fail(BadGroupMessage, record, GroupColumn);
    group = found->second;
    return true;
}

wxString FoodCsvImport::DuplicatesNotice() const {
    if (m_droppedLines.empty())
        return wxString();
    if (m_droppedLines.size() == 1)
        return wxString::Format(Translate(m_dictionary, OneDuplicateMessage), m_path,
                                m_droppedLines.front());
    wxString lines;
    for (std::size_t i = 0; i < m_droppedLines.size() && i < ListedLines; ++i)
        lines += wxString::Format(i == 0 ? "%d" : ", %d", m_droppedLines[i]);
    if (m_droppedLines.size() > ListedLines)
        lines += L", …";
    return wxString::Format(Translate(m_dictionary, DuplicatesMessage), m_path,
                            static_cast<int>(m_droppedLines.size()), lines);
}

} // namespace

bool ImportFoodCsv(const std::string& bytes, const wxString& path, FoodTable& foods,
                   wxString& error, wxString& notice) {
    error.clear();
    notice.clear();
    return FoodCsvImport(path, foods).Run(bytes, error, notice);
}
