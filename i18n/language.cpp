#include "i18n/language.h"

#include <wx/string.h>
#include <wx/utils.h>

Language& CurrentLanguage() {
    static Language language = French;
    return language;
}

void ChooseLanguageFromEnvironment() {
    wxString lang;
    wxGetEnv("LANG", &lang);
    const wxString prefix = lang.Left(2);
    if (prefix == "en")
        CurrentLanguage() = English;
    if (prefix == "es")
        CurrentLanguage() = Spanish;
}
