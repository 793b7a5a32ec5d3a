// Texts of the current language joined into one, with the French elision.
#pragma once

#include <wx/string.h>

// head followed by tail. In French a head ending in "de " before a word that begins with a
// vowel is elided: "Pourcentage de " and "énergie" give "Pourcentage d'énergie".
wxString JoinWithElision(const wxString& head, const wxString& tail);
