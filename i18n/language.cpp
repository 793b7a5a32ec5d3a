#include "i18n/language.h"

#include <wx/string.h>

#include "platform/platform.h"

Language& CurrentLanguage() {
    static Language language = French;
    return language;
}

void ChooseLanguageFromEnvironment() {
    const wxString prefix = UserLanguageName().Left(2);
    if (prefix == "en")
        CurrentLanguage() = English;
    if (prefix == "es")
        CurrentLanguage() = Spanish;
}
