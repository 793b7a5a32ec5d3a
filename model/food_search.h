// Finding foods by what the user types: names folded once (case, accents and ligatures set
// aside), listed in the interface language's alphabetical order, and ranked against the
// typed words.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include <wx/arrstr.h>
#include <wx/string.h>

#include "i18n/language.h"

// text in lower case without accents, ligatures spelt out (œ oe, æ ae, ß ss), every character
// that is neither a letter nor a digit turned into one space between words, with no space at
// either end.
std::wstring FoldForSearch(const wxString& text);

class FoodSearch {
public:
    // Takes the names of a table, in any order: sorts them in language's alphabetical order
    // (accents sorted with their letter, case ignored; in Spanish ñ after n) and folds them.
    void SetNames(const std::vector<wxString>& names, Language language);

    // The names in alphabetical order; positions below are positions in this list.
    const wxArrayString& Names() const { return m_names; }

    // The positions of at most limit names matching typed, best first. Every typed word must
    // start a word of the name, in any order. Best first: the name exactly as typed (or as
    // typed names are normalised); the name equal to the typed words; names whose first words
    // are the typed words; names whose first words start with the typed words in order; the
    // others. Within a rank shorter names come first, then list order.
    std::vector<std::size_t> Suggest(const wxString& typed, std::size_t limit) const;

private:
    std::wstring_view Folded(std::size_t position) const;

    wxArrayString m_names;
    // The folded names one after the other; m_foldedStart[i] is where name i begins and
    // m_foldedStart[i + 1] where it ends.
    std::wstring m_folded;
    std::vector<std::size_t> m_foldedStart;
};
