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

} // namespace

TEST_F(DictionaryTest, HoldsEveryEntryWithItsExactTexts) {
    EXPECT_EQ(dictionary.size(), 68u);
    const wxString header = L"Nom                         Glucide   Protides  Lipides   Qté";
    EXPECT_EQ(header.length(), 61u);
    EXPECT_EQ(In(English, header).length(), 60u);
    EXPECT_EQ(In(Spanish, header).length(), 61u);
    EXPECT_EQ(In(English, " contient "), "  of  ");
    EXPECT_EQ(In(Spanish, " contient "), "contiene");
    EXPECT_EQ(In(English, L"Fichier d'aide non trouvé\n"), "Help file not found\n");
    EXPECT_EQ(In(Spanish, L"Fichier d'aide non trouvé\n"), "Ayuda no encontrada");
}

TEST_F(DictionaryTest, TranslateGivesTheKeyInFrenchAndTextsThatAreNoKeyUnchanged) {
    for (Language language : {French, English, Spanish}) {
        EXPECT_EQ(In(language, "Tous fichiers"), "Tous fichiers");
        EXPECT_EQ(In(language, "defaut.rplo"), "defaut.rplo");
    }
    EXPECT_EQ(In(French, "Repalo disponibles"), "Repalo disponibles");
    EXPECT_EQ(In(English, "Repalo disponibles"), "Available foods");
    EXPECT_EQ(In(Spanish, L"énergie en "), L"Unidad de energía");
    EXPECT_EQ(In(English, L"énergie en "), "energy unit ");
}

TEST_F(DictionaryTest, TranslateAnyRecognisesATextInAnyLanguage) {
    const struct {
        Language language;
        const wchar_t* text;
        const wchar_t* expected;
    } cases[] = {
        {English, L"Elige", L"Choose"},
        {English, L"Choisit", L"Choose"},
        {Spanish, L"Choose", L"Elige"},
        {French, L"Elige", L"Choisit"},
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

TEST_F(DictionaryTest, AddEntryNeverChangesAnExistingEntry) {
    Dictionary own = BuildDictionary();
    AddEntry(own, "Aide", "Assistance", "Socorro");
    CurrentLanguage() = English;
    EXPECT_EQ(Translate(own, "Aide"), "Help");
    AddEntry(own, "Nouveau", "New", "Nuevo");
    EXPECT_EQ(Translate(own, "Nouveau"), "New");
    EXPECT_EQ(own.size(), 69u);
}

TEST_F(DictionaryTest, LanguageComesFromTheFirstTwoCharactersOfLang) {
    const struct {
        const char* lang; // null: not set
        Language expected;
    } cases[] = {
        {nullptr, French},        {"", French},      {"C", French},      {"POSIX", French},
        {"fr_FR.UTF-8", French},  {"de_DE", French}, {"EN_US", French},  {"e", French},
        {"en_US.UTF-8", English}, {"en", English},   {"en_GB", English}, {"es_ES.UTF-8", Spanish},
        {"es", Spanish},
    };
    wxString saved;
    const bool wasSet = wxGetEnv("LANG", &saved);
    for (const auto& c : cases) {
        CurrentLanguage() = French;
        if (c.lang)
            wxSetEnv("LANG", c.lang);
        else
            wxUnsetEnv("LANG");
        ChooseLanguageFromEnvironment();
        EXPECT_EQ(CurrentLanguage(), c.expected) << (c.lang ? c.lang : "(unset)");
    }
    if (wasSet)
        wxSetEnv("LANG", saved);
    else
        wxUnsetEnv("LANG");
}
