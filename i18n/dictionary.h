// The trilingual dictionary keyed by the French texts, and its two lookups.
#pragma once

#include <map>

#include <wx/string.h>

#include "i18n/language.h"

// French key -> the texts shown in French, English and Spanish; the French text is the key
// unless it was mended. Built afresh by every operation that needs texts.
using Dictionary = std::map<wxString, std::map<Language, wxString>>;

// A new dictionary holding every entry of the interface.
Dictionary BuildDictionary();

// Adds an entry unless its key is present; an existing entry is never changed. Without a
// French text the key itself is shown in French.
void AddEntry(Dictionary& dictionary, const wxString& key, const wxString& english,
              const wxString& spanish, const wxString& french = wxString());

// The text of a French key in CurrentLanguage; a text that is no key comes back unchanged.
wxString Translate(const Dictionary& dictionary, const wxString& key);

// A text written in any of the three languages, brought to CurrentLanguage. When a text
// belongs to several entries, the last of them in key order decides.
wxString TranslateAny(const Dictionary& dictionary, const wxString& text);
