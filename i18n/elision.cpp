#include "i18n/elision.h"

#include "i18n/language.h"

namespace {

bool BeginsWithVowel(const wxString& word) {
    static const wxString vowels = L"aàâäeéèêëiîïoôöuùûüyÿ";
    return !word.empty() && vowels.find(word.Left(1).Lower()) != wxString::npos;
}

} // namespace

wxString JoinWithElision(const wxString& head, const wxString& tail) {
    const bool elided = CurrentLanguage() == French && BeginsWithVowel(tail) &&
                        (head == "de " || head.EndsWith(" de "));
    return elided ? head.Left(head.length() - 2) + "'" + tail : head + tail;
}
