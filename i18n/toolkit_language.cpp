#include "i18n/toolkit_language.h"

#include <clocale>
#include <optional>

#include <wx/translation.h>

#include "platform/platform.h"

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
    UseSystemDialogLanguage(language);
    std::setlocale(LC_NUMERIC, "C");
}
