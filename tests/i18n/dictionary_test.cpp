// The trilingual dictionary, its two lookups and the language chosen from LANG.
#include <gtest/gtest.h>

#include <wx/utils.h>

#include "i18n/dictionary.h"
#include "support/core_fixture.h"

namespace {

class DictionaryTest : public CoreStateTest {
protected:
    const Dictionary dictionary = BuildDictionary();

    wxString In(Language language, const wxString& key) {
        CurrentLanguage() = language;
        return Translate(dictionary, key);
    }
    wxString AnyIn(Language language, const wxString& text) {
        CurrentLanguage() = language;
        return TranslateAny(dictionary, text);
    }
};

// Sets LANG to value, or removes it from the environment when it is not to be set.
void SetLang(const wxString& value, bool set) {
    if (set)
        wxSetEnv("LANG", value);
    else
        wxUnsetEnv("LANG");
}

// A text, the language it is looked up in and the text expected back.
struct TextCase {
    Language language;
    const wchar_t* text;
    const wchar_t* expected;
};

wxString Spaces(size_t count) {
    return wxString(' ', count);
}

} // namespace

TEST_F(DictionaryTest, HoldsEveryEntryWithItsEnglishAndSpanishTextsOnly) {
    EXPECT_EQ(dictionary.size(), 81u);
    for (const auto& [key, texts] : dictionary) {
        EXPECT_EQ(texts.size(), 2u) << key;
        EXPECT_EQ(texts.count(English), 1u) << key;
        EXPECT_EQ(texts.count(Spanish), 1u) << key;
    }
}

TEST_F(DictionaryTest, ColumnHeaderKeepsItsSpacing) {
    const wxString header = L"Nom" + Spaces(25) + "Glucide" + Spaces(3) + "Protides" + Spaces(2) +
                            "Lipides" + Spaces(3) + L"Qté";
    const struct {
        Language language;
        wxString text;
        size_t length;
    } cases[] = {
        {French, header, 61},
        {English,
         "Name" + Spaces(24) + "Carbohyd" + Spaces(2) + "Protein" + Spaces(6) + "Fat" + Spaces(3) +
             "Qty",
         60},
        {Spanish,
         "Nombre" + Spaces(21) + L"Glúcido" + Spaces(2) + L"proteína" + Spaces(4) + L"Lípidos" +
             Spaces(3) + "Qtd",
         61},
    };
    ASSERT_EQ(dictionary.count(header), 1u);
    for (const auto& c : cases) {
        const wxString text = In(c.language, header);
        EXPECT_EQ(text, c.text) << c.language;
        EXPECT_EQ(text.length(), c.length) << c.language;
    }
}

TEST_F(DictionaryTest, TranslateGivesTheTextOfTheCurrentLanguage) {
    const TextCase cases[] = {
        {French, L"Tous fichiers", L"Tous fichiers"}, // no key: unchanged in every language
        {English, L"Tous fichiers", L"Tous fichiers"},
        {Spanish, L"Tous fichiers", L"Tous fichiers"},
        {French, L"Repalo disponibles", L"Repalo disponibles"},
        {English, L"Repalo disponibles", L"Available foods"},
        {Spanish, L"Repalo disponibles", L"Alimentos disponibles"},
        {French, L"énergie en ", L"énergie en "},
        {English, L"énergie en ", L"energy unit "},
        {Spanish, L"énergie en ", L"Unidad de energía"},
        {English, L" contient ", L"  of  "},
        {Spanish, L" contient ", L"contiene"},
        {English, L"Fichier d'aide non trouvé\n", L"Help file not found\n"},
        {Spanish, L"Fichier d'aide non trouvé\n", L"Ayuda no encontrada"},
        {English, L"énergie", L"energy"},
        {English, L"Énergie", L"Énergie"}, // keys are case-sensitive
        {English, L"Fichiers CSV", L"CSV files"},
        {Spanish, L"Fichiers CSV", L"Archivos CSV"},
        {English, L"Le fichier %s existe déjà. Voulez-vous le remplacer ?",
         L"The file %s already exists. Do you want to replace it?"},
        {Spanish, L"Le fichier %s existe déjà. Voulez-vous le remplacer ?",
         L"El archivo %s ya existe. ¿Desea reemplazarlo?"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(In(c.language, c.text), c.expected) << wxString(c.text) << " " << c.language;
}

TEST_F(DictionaryTest, TranslateAnyRecognisesATextInAnyLanguage) {
    const TextCase cases[] = {
        {English, L"Elige", L"Choose"},
        {English, L"Choisit", L"Choose"},
        {Spanish, L"Choose", L"Elige"},
        {French, L"Elige", L"Choisit"},
        // "Nuevo nombre" is the Spanish text of "Nouv. nom" and of "Renomme": the later key wins.
        {English, L"Nuevo nombre", L"Rename"},
        {French, L"Nuevo nombre", L"Renomme"},
        {English, L"New name", L"New name"},
        {Spanish, L"Triangle", L"Triángulo"},
        {French, L"Triangle", L"Triangle"},
        {English, L"Triangle", L"Triangle"},
        {French, L"Triángulo", L"Triangle"},
        {English, L"Choose ", L"Choose "},
        {Spanish, L"+", L"+"},
        {English, L"Unidad de energía", L"energy unit "},
    };
    for (const auto& c : cases)
        EXPECT_EQ(AnyIn(c.language, c.text), c.expected) << wxString(c.text) << " " << c.language;
}

TEST_F(DictionaryTest, EveryTextComesBackInEveryLanguage) {
    const Language languages[] = {French, English, Spanish};
    for (const auto& entry : dictionary) {
        const wxString& key = entry.first;
        for (Language from : languages) {
            const wxString text = In(from, key);
            if (text == L"Nuevo nombre")
                continue; // shared by two entries, checked above
            for (Language to : languages)
                EXPECT_EQ(AnyIn(to, text), In(to, key)) << key << " " << from << " -> " << to;
        }
    }
}

TEST_F(DictionaryTest, AddEntryNeverChangesAnExistingEntry) {
    Dictionary own = BuildDictionary();
    AddEntry(own, "Aide", "Assistance", "Socorro");
    EXPECT_EQ(own.size(), 81u);
    CurrentLanguage() = English;
    EXPECT_EQ(Translate(own, "Aide"), "Help");
    CurrentLanguage() = Spanish;
    EXPECT_EQ(Translate(own, "Aide"), "Ayuda");

    AddEntry(own, "Nouveau", "New", "Nuevo");
    EXPECT_EQ(Translate(own, "Nouveau"), "Nuevo");
    EXPECT_EQ(own.size(), 82u);
}

TEST_F(DictionaryTest, LanguageComesFromTheFirstTwoCharactersOfLang) {
    const struct {
        const char* lang; // null: not set
        Language before, after;
    } cases[] = {
        {nullptr, French, French},
        {"", French, French},
        {"C", French, French},
        {"POSIX", French, French},
        {"fr_FR.UTF-8", French, French},
        {"de_DE", French, French},
        {"EN_US", French, French},
        {"e", French, French},
        {"en_US.UTF-8", French, English},
        {"en", French, English},
        {"en_GB", French, English},
        {"es_ES.UTF-8", French, Spanish},
        {"es", French, Spanish},
        {"C", Spanish, Spanish}, // no match leaves the language as it was
        {"en_US", Spanish, English},
    };
    wxString saved;
    const bool wasSet = wxGetEnv("LANG", &saved);
    for (const auto& c : cases) {
        CurrentLanguage() = c.before;
        SetLang(c.lang ? wxString(c.lang) : wxString(), c.lang != nullptr);
        ChooseLanguageFromEnvironment();
        EXPECT_EQ(CurrentLanguage(), c.after) << (c.lang ? c.lang : "(unset)");
    }
    SetLang(saved, wasSet);
}
