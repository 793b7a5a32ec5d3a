// The interface language, chosen from LANG at start-up and switched from the Language menu.
#pragma once

enum Language { French = 0, English = 1, Spanish = 2 };

// The process-wide language; French until changed.
Language& CurrentLanguage();

// Sets CurrentLanguage from the first two characters of LANG (on Windows without LANG, of the
// user's Windows language): "en" English, "es" Spanish; anything else leaves it unchanged.
void ChooseLanguageFromEnvironment();
