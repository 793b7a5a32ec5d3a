// Food tables in and out as CSV files, for spreadsheets and food composition tables.
#pragma once

#include <string>

#include <wx/string.h>

#include "model/food_table.h"

// Whether path names a CSV file: its name ends in ".csv", in any case.
bool IsCsvPath(const wxString& path);

// The food file that an imported CSV file saves to: the same path with ".rplo" in place of
// ".csv".
wxString FoodFilePathForCsv(const wxString& csvPath);

// Imports the CSV bytes read from path into foods (cleared first). On success returns true;
// notice is then empty, or the one message (current language) saying how many rows were
// dropped as duplicates and on which lines. On failure returns false, leaves foods
// unspecified (the caller imports into a scratch table) and sets error to the one message
// (current language) naming the file, the line and the column.
//
// The first line that is not blank is the header: it names the columns, in any order, in
// French, English or Spanish, case and accents ignored; the name, carbohydrate, protein and
// fat columns are needed, group (a code 0 to 7 or a group name; missing or empty: 7) and
// quantity (missing or empty: 100) are optional, other columns are ignored. The separator
// (comma, semicolon or tab) is the one that makes such a header. Names are cut to 20
// characters and normalised as typed names are; of two rows with one name the first is kept.
// A row whose cells are all empty is skipped. Negative masses are taken as they are, as the
// food editor takes them; a row fails on a missing name, a number that does not read, is not
// finite or is beyond the float range, a group that is neither a code 0 to 7 nor a group
// name, and a quantity that is not above 0.
bool ImportFoodCsv(const std::string& bytes, const wxString& path, FoodTable& foods,
                   wxString& error, wxString& notice);

// The CSV export of foods: UTF-8, header in the current language, comma, decimal point,
// shortest float text that reads back to the same bits, group as its code, LF line ends.
std::string ExportFoodCsv(const FoodTable& foods);
