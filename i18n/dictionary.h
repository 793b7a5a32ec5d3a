// The trilingual dictionary keyed by the French texts, and its two lookups.
#pragma once

#include <map>

#include <wx/string.h>

#include "i18n/language.h"

// French key -> English and Spanish texts. Built afresh by every operation that needs texts.
using Dictionary = std::map<wxString, std::map<Language, wxString>>;

// A new dictionary holding every entry of the interface.
Dictionary BuildDictionary();

// Adds an entry unless its key is present; an existing entry is never changed.
void AddEntry(Dictionary& dictionary, const wxString& french, const wxString& english,
              const wxString& spanish);

// The text of a French key in CurrentLanguage; a text that is no key comes back unchanged.
wxString Translate(const Dictionary& dictionary, const wxString& key);

// A text written in any of the three languages, brought to CurrentLanguage. When a text
// belongs to several entries, the last of them in key order decides.
wxString TranslateAny(const Dictionary& dictionary, const wxString& text);
