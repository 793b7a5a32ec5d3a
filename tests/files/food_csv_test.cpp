// Tests of food tables in and out as CSV: what the reader accepts, the failures it names by
// line and column, duplicates, and the export read back bit for bit.
#include "files/food_csv.h"

#include <cfloat>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "files/csv_records.h"
#include "model/food_name.h"
#include "support/core_fixture.h"
#include "support/food_table_text.h"

namespace {

class FoodCsvTest : public CoreStateTest {
protected:
    // The table imported from bytes; the test fails when the import does.
    FoodTable Import(const std::string& bytes) {
        FoodTable foods;
        wxString error;
        EXPECT_TRUE(ImportFoodCsv(bytes, "foods.csv", foods, error, notice)) << error;
        return foods;
    }
    // The message of an import that must fail.
    wxString ImportError(const std::string& bytes) {
        FoodTable foods;
        wxString error;
        EXPECT_FALSE(ImportFoodCsv(bytes, "foods.csv", foods, error, notice));
        return error;
    }

    wxString notice;
};

struct ImportCase {
    const char* what;
    std::string bytes;
    FoodTable expected;
};

std::ostream& operator<<(std::ostream& out, const ImportCase& c) {
    return out << c.what;
}

class ImportedTable : public FoodCsvTest, public ::testing::WithParamInterface<ImportCase> {};

TEST_P(ImportedTable, HoldsTheRowsAsFoods) {
    EXPECT_EQ(Describe(Import(GetParam().bytes)), Describe(GetParam().expected));
    EXPECT_EQ(notice, "");
}

const ImportCase importCases[] = {
    {"comma, English header, every column",
     "name,group,quantity,carbohydrate,protein,fat\nApple,4,150,15.2,0.4,0.3\n",
     {{"Apple", Values(4, 15.2f, 0.4f, 0.3f, 150)}}},
    {"semicolon, decimal comma, French header in another order",
     "Nom;Glucides;Protides;Lipides;Qté;Groupe\npomme;12,5;0,3;0,2;100;2\n",
     {{"Pomme", Values(2, 12.5f, 0.3f, 0.2f, 100)}}},
    {"tab, Spanish header, decimal point and comma both read",
     "nombre\tgrupo\tcantidad\tglúcidos\tproteínas\tlípidos\nLeche\t1\t250\t4,8\t3.2\t3,6\n"
     "Agua\t\t\t\t\t\n",
     {{"Agua", Values(7, 0, 0, 0, 100)}, {"Leche", Values(1, 4.8f, 3.2f, 3.6f, 250)}}},
    {"header case and accents ignored, short names and plurals",
     "NOM,GLU,Protéines,LÍPIDO,QTY\nA,1,2,3,50\n",
     {{"A", Values(7, 1, 2, 3, 50)}}},
    {"optional columns missing: group 7, 100 g; other columns ignored",
     "code,nom,glucides,note,protides,lipides\n12,Riz,28,cuit,2.7,0.3\n",
     {{"Riz", Values(7, 28, 2.7f, 0.3f, 100)}}},
    {"empty optional cells take the defaults, short rows read as empty cells",
     "nom,groupe,qté,glucides,protides,lipides\nRiz,,,28,2.7\n",
     {{"Riz", Values(7, 28, 2.7f, 0, 100)}}},
    {"quotes around separators, quotes and line ends",
     "nom;glucides;protides;lipides\n\"Pain; "
     "\"\"maison\"\"\";\"41,5\";9;2\n\"Riz\nblanc\";28;2;0\n",
     {{"Pain; \"maison\"", Values(7, 41.5f, 9, 2, 100)}, {"Riz\nblanc", Values(7, 28, 2, 0, 100)}}},
    {"UTF-8 with a byte-order mark and CRLF line ends",
     "\xEF\xBB\xBFnom,glucides,protides,lipides\r\n\xC3\xA9\x63lair,30,5,10\r\nKiwi,9,1,0.5\r\n",
     {{"Kiwi", Values(7, 9, 1, 0.5f, 100)}, {L"\u00C9clair", Values(7, 30, 5, 10, 100)}}},
    {"ISO-8859-1 bytes",
     "nom;glucides;protides;lipides\n\xC9\x63lair au caf\xE9;30;5;10\n",
     {{L"\u00C9clair au caf\u00E9", Values(7, 30, 5, 10, 100)}}},
    {"CR alone ends lines",
     "nom,glu,pro,lip\rA,1,2,3\rB,4,5,6",
     {{"A", Values(7, 1, 2, 3, 100)}, {"B", Values(7, 4, 5, 6, 100)}}},
    {"empty, dash, traces and below-threshold cells",
     "nom;glucides;protides;lipides\nEau;;-;TRACES\nSel;<0,5;< 1;traces\n",
     {{"Eau", Values(7, 0, 0, 0, 100)}, {"Sel", Values(7, 0.5f, 1, 0, 100)}}},
    {"names normalised, then cut to 20 characters without a trailing space",
     "nom,glu,pro,lip\n\"  POMME de terre cuite au four \",17,2,0.1\nsoupe de l\xC3\xA9gumes et "
     "pain,5,1,1\n",
     {{"Pomme de terre cuite", Values(7, 17, 2, 0.1f, 100)},
      {L"Soupe de l\u00E9gumes et", Values(7, 5, 1, 1, 100)}}},
    {"groups by name in any language and case, and by code",
     "nom;groupe;glu;pro;lip\nA;fruits;1;0;0\nB;Cereales;1;0;0\nC;CORPS GRAS;0;0;1\n"
     "D;meat & meat alternative;0;1;0\nE;L\xC3\xA1\x63teos;1;1;1\nF;0;0;1;0\n"
     "G;tous les groupes;0;0;0\nH;Cuidit\xC3\xA9s;1;0;0\n",
     {{"A", Values(4, 1, 0, 0, 100)},
      {"B", Values(2, 1, 0, 0, 100)},
      {"C", Values(3, 0, 0, 1, 100)},
      {"D", Values(0, 0, 1, 0, 100)},
      {"E", Values(1, 1, 1, 1, 100)},
      {"F", Values(0, 0, 1, 0, 100)},
      {"G", Values(7, 0, 0, 0, 100)},
      {"H", Values(5, 1, 0, 0, 100)}}},
    {"blank lines and rows of empty cells skipped, negative masses kept",
     "\n\nnom,glu,pro,lip\n\n,,,\nA,-1,+2,1e-3\n",
     {{"A", Values(7, -1, 2, 0.001f, 100)}}},
    {"header only", "nom,glu,pro,lip\n", {}},
};

INSTANTIATE_TEST_SUITE_P(Cases, ImportedTable, ::testing::ValuesIn(importCases));

// The French messages name the file, the line where the record starts and the column as
// written in the header.
TEST_F(FoodCsvTest, FailureNamesTheFileTheLineAndTheColumn) {
    const wxString prefix = L"Le fichier foods.csv ne peut pas être importé : ";
    const struct {
        std::string bytes;
        wxString message;
    } cases[] = {
        {"", prefix + L"sa ligne 1 ne nomme pas les colonnes du nom, des glucides, des protides "
                      L"et des lipides."},
        {"\n\nnom;glucides;protides\nA;1;2\n",
         prefix + L"sa ligne 3 ne nomme pas les colonnes du nom, des glucides, des protides et "
                  L"des lipides."},
        {"nom,note,Glucides,pro,lip\r\nA,\"two\r\nlines\",1,2,3\r\nB,,12.5g,2,3\r\n",
         prefix + L"ligne 4, colonne « Glucides », « 12.5g » n'est pas un nombre."},
        {"nom,glu,pro,lip\nA,\"1,5\",2,3\n",
         prefix + L"ligne 2, colonne « glu », « 1,5 » n'est pas un nombre."},
        {"nom,glu,pro,lip\nA,1,nan,3\n",
         prefix + L"ligne 2, colonne « pro », « nan » n'est pas un nombre."},
        {"nom,glu,pro,lip\nA,1,2,-inf\n",
         prefix + L"ligne 2, colonne « lip », « -inf » n'est pas un nombre."},
        {"nom,glu,pro,lip\nA,1,2,1e39\n",
         prefix + L"ligne 2, colonne « lip », « 1e39 » dépasse la plus grande valeur possible."},
        {"nom,groupe,glu,pro,lip\nA,8,1,2,3\n",
         prefix + L"ligne 2, colonne « groupe », « 8 » n'est pas un groupe : un code de 0 à 7 ou "
                  L"un nom de groupe est attendu."},
        {"nom,groupe,glu,pro,lip\nA,légumes,1,2,3\n",
         prefix + L"ligne 2, colonne « groupe », « légumes » n'est pas un groupe : un code de 0 "
                  L"à 7 ou un nom de groupe est attendu."},
        {"nom;qté;glu;pro;lip\nA;0;1;2;3\n",
         prefix + L"ligne 2, colonne « qté », la quantité « 0 » n'est pas plus grande que 0."},
        {"nom;qté;glu;pro;lip\nA;-5;1;2;3\n",
         prefix + L"ligne 2, colonne « qté », la quantité « -5 » n'est pas plus grande que 0."},
        {"nom,glu,pro,lip\nA,1,2,3\n ,1,2,3\n",
         prefix + L"ligne 3, colonne « nom », le nom manque."},
        {"nom,glu,pro,lip\nA,1,2,3\n\"B,1,2,3\nC,1,2,3\n",
         prefix + L"les guillemets ouverts à la ligne 3 ne sont jamais fermés."},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ImportError(c.bytes), c.message) << c.bytes;
}

TEST_F(FoodCsvTest, FailureMessageIsInTheCurrentLanguage) {
    CurrentLanguage() = English;
    EXPECT_EQ(ImportError("name,carbohydrate,protein,fat\nA,x,2,3\n"),
              "The file foods.csv cannot be imported: line 2, column \"carbohydrate\", \"x\" is "
              "not a number.");
    CurrentLanguage() = Spanish;
    EXPECT_EQ(ImportError("nombre;glúcidos\n"),
              L"El archivo foods.csv no se puede importar: su línea 1 no nombra las columnas del "
              L"nombre, los glúcidos, las proteínas y los lípidos.");
}

TEST_F(FoodCsvTest, RowsThatEndWithOneNameKeepTheFirstAndAreCountedOnce) {
    EXPECT_EQ(Describe(Import("nom,glu,pro,lip\nPomme,1,0,0\nPOMME ,2,0,0\n")),
              Describe({{"Pomme", Values(7, 1, 0, 0, 100)}}));
    EXPECT_EQ(notice, L"Le fichier foods.csv répète un nom à la ligne 3 : cette ligne est "
                      L"ignorée, la première ligne de ce nom est gardée.");

    std::string bytes = "nom,glu,pro,lip\nPomme de terre cuite,1,0,0\n";
    for (int i = 0; i < 22; ++i)
        bytes += "Pomme de terre cuite " + std::to_string(i) + ",2,0,0\n";
    EXPECT_EQ(Describe(Import(bytes)),
              Describe({{"Pomme de terre cuite", Values(7, 1, 0, 0, 100)}}));
    EXPECT_EQ(notice, L"Le fichier foods.csv répète des noms : 22 lignes sont ignorées (lignes "
                      L"3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, "
                      L"…), la première ligne de chaque nom est gardée.");
}

TEST_F(FoodCsvTest, ExportIsQuotedAsSpreadsheetsReadIt) {
    const FoodTable foods = {{"Pain \"maison\", complet", Values(2, 41.5f, 9, 2, 100)},
                             {L"Crème", Values(1, 3, 2.5f, 30, 100)},
                             {" Espace", Values(7, 0.1f, 1e-7f, 3.4e38f, 50)}};
    EXPECT_EQ(ExportFoodCsv(foods), "nom,groupe,quantit\xC3\xA9,glucides,protides,lipides\n"
                                    "\" Espace\",7,50,0.1,1e-07,3.4e+38\n"
                                    "Cr\xC3\xA8me,1,100,3,2.5,30\n"
                                    "\"Pain \"\"maison\"\", complet\",2,100,41.5,9,2\n");
}

TEST_F(FoodCsvTest, ExportReadsBackBitForBitInEveryLanguage) {
    const FoodTable foods = {
        {"A", Values(0, 0.1f, 1e-7f, 3.4e38f, 100)},
        {"B", Values(1, FLT_MIN, FLT_MAX, 1.4e-45f, 0.001f)},
        {"C", Values(7, -0.0f, -12.25f, 1.0f / 3.0f, 123456.789f)},
        {L"Crème brûlée", Values(6, 23.4f, 4.6f, 14.9f, 100)},
        {"Pain; \"maison\", 1", Values(2, 41.5f, 9, 2, 100)},
        {L"\u00C9t\u00E9 \u00FF", Values(4, 2, 3, 4, 5)},
    };
    for (Language language : {French, English, Spanish}) {
        CurrentLanguage() = language;
        EXPECT_EQ(Describe(Import(ExportFoodCsv(foods))), Describe(foods)) << language;
    }
}

// Bytes made of the characters that matter to the reader, after a valid header or not: they
// either import into well-formed names or fail with a message (the sanitizers watch the rest).
TEST_F(FoodCsvTest, AnyBytesImportAsNamedFoodsOrFailWithAMessage) {
    const std::string alphabet = "nom,glu;pro\tlip\"\"\r\n\n  0123456789.-<e\xC3\xA9\xFF";
    std::mt19937 random(2024);
    std::uniform_int_distribution<std::size_t> pick(0, alphabet.size() - 1);
    for (int i = 0; i < 1000; ++i) {
        std::string bytes = i % 2 == 0 ? "nom,glu,pro,lip\n" : "";
        for (int length = i % 97; length > 0; --length)
            bytes += alphabet[pick(random)];
        FoodTable foods;
        wxString error, notice;
        if (!ImportFoodCsv(bytes, "random.csv", foods, error, notice)) {
            EXPECT_NE(error, "") << bytes;
            continue;
        }
        EXPECT_EQ(error, "") << bytes;
        for (const auto& [name, values] : foods) {
            EXPECT_NE(name, "") << bytes;
            EXPECT_LE(name.length(), 20u) << bytes;
            EXPECT_EQ(NormaliseName(name), name) << bytes;
        }
    }
}

TEST(FoodCsvPath, IsRecognisedByItsEndingInAnyCase) {
    EXPECT_TRUE(IsCsvPath("/tmp/a.csv"));
    EXPECT_TRUE(IsCsvPath("/tmp/A.CsV"));
    EXPECT_FALSE(IsCsvPath("/tmp/a.csv.rplo"));
    EXPECT_FALSE(IsCsvPath("/tmp/csv"));
    EXPECT_EQ(FoodFilePathForCsv("/tmp/Table.CSV"), "/tmp/Table.rplo");
    EXPECT_EQ(FoodFilePathForCsv("/tmp/t.x.csv"), "/tmp/t.x.rplo");
}

// Each record as "line:[field][field]", then "open at N" when a quote is never closed.
std::vector<std::string> Split(const std::string& bytes, char separator) {
    std::vector<std::string> seen;
    const CsvSplitEnd end = SplitCsvRecords(bytes, separator, [&](const CsvRecord& record) {
        std::string text = std::to_string(record.line) + ":";
        for (std::string_view field : record.fields)
            text += "[" + std::string(field) + "]";
        seen.push_back(text);
        return true;
    });
    if (!end.complete)
        seen.push_back("open at " + std::to_string(end.openLine));
    return seen;
}

// Records with the line each starts on, whatever the line ends.
TEST(CsvRecords, CountPhysicalLines) {
    for (const std::string lineEnd : {"\n", "\r\n", "\r"}) {
        const std::string bytes =
            "a,b" + lineEnd + lineEnd + "\"c" + lineEnd + "d\", e " + lineEnd + "f" + lineEnd;
        const std::vector<std::string> expected = {"1:[a][b]", "3:[c" + lineEnd + "d][e]", "5:[f]"};
        EXPECT_EQ(Split(bytes, ','), expected);
    }
}

// Quotes read leniently, as spreadsheets do: a stray quote is kept, blanks around a quoted
// field dropped; several fields of one record with doubled quotes, short and long.
TEST(CsvRecords, ReadQuotesLeniently) {
    const std::string manyQuotes(100, '"');
    const struct {
        std::string bytes;
        char separator;
        std::vector<std::string> records;
    } cases[] = {
        {"a\"b,c", ',', {"1:[a\"b][c]"}},
        {"  \"ab\"  ,  c  \n", ',', {"1:[ab][c]"}},
        {"\"ab\"x,y\",z", ',', {"1:[ab\"x,y][z]"}},
        {"\"ab\" \"c\";d", ';', {"1:[ab\" \"c][d]"}},
        {"\"a\"\"b\",\"" + manyQuotes + manyQuotes + "\",\"c\"\"\"",
         ',',
         {"1:[a\"b][" + manyQuotes + "][c\"]"}},
        {"\ta\t\n \t\n\"b\nc\"\t\t", '\t', {"1:[][a][]", "2:[][]", "3:[b\nc][][]"}},
        {"a\n\"b\"\"\n", ',', {"1:[a]", "open at 2"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Split(c.bytes, c.separator), c.records) << c.bytes;
}

} // namespace
