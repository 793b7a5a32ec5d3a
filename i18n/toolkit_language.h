// The toolkit's own texts in the interface language: its dialogs, help viewer and print
// preview through its catalogue "wxstd", GTK's file and print dialogs through gettext.
#pragma once

#include "i18n/language.h"

// Loads the toolkit's catalogue of the language and points gettext at it, unless that language
// is already in use; a catalogue or a system locale that is missing leaves those texts in
// English, without a message. Numbers keep the decimal point: LC_NUMERIC stays "C".
void UseToolkitLanguage(Language language);
