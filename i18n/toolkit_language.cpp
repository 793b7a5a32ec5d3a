#include "i18n/toolkit_language.h"

#include <clocale>
#include <cstring>
#include <libintl.h>
#include <optional>

#include <wx/translation.h>
#include <wx/utils.h>

namespace {

wxLanguage ToolkitLanguage(Language language) {
    switch (language) {
    case English:
        return wxLANGUAGE_ENGLISH;
    case Spanish:
        return wxLANGUAGE_SPANISH;
    case French:
        break;
    }
    return wxLANGUAGE_FRENCH;
}

const char* GettextLanguage(Language language) {
    switch (language) {
    case English:
        return "en";
    case Spanish:
        return "es";
    case French:
        break;
    }
    return "fr";
}

bool IsPlainC(const char* locale) {
    return locale == nullptr || std::strcmp(locale, "C") == 0 || std::strcmp(locale, "POSIX") == 0;
}

// gettext follows LANGUAGE only while the messages locale is not plain "C": the user's own
// locale serves when the system has it, else C.UTF-8, which every glibc system has.
void PointGettextAt(Language language) {
    wxSetEnv("LANGUAGE", GettextLanguage(language));
    if (IsPlainC(std::setlocale(LC_MESSAGES, "")))
        std::setlocale(LC_MESSAGES, "C.UTF-8");
    textdomain(textdomain(nullptr)); // forgets the texts already translated in another language
}

} // namespace

void UseToolkitLanguage(Language language) {
    static std::optional<Language> inUse;
    if (inUse == language)
        return;
    inUse = language;
    auto* translations = new wxTranslations;
    translations->SetLanguage(ToolkitLanguage(language));
    translations->AddStdCatalog();
    wxTranslations::Set(translations); // takes it, dropping the catalogue of the last language
    PointGettextAt(language);
    std::setlocale(LC_NUMERIC, "C");
}
