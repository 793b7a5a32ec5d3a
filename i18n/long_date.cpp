#include "i18n/long_date.h"

#include <algorithm>

#include "i18n/dictionary.h"

wxString LongDate(int day, int month, int year) {
    static const wchar_t* const months[] = {L"janvier",   L"février", L"mars",     L"avril",
                                            L"mai",       L"juin",    L"juillet",  L"août",
                                            L"septembre", L"octobre", L"novembre", L"décembre"};
    const wxString name = Translate(BuildDictionary(), months[std::clamp(month, 1, 12) - 1]);
    switch (CurrentLanguage()) {
    case English:
        return wxString::Format("%s %d, %d", name, day, year);
    case Spanish:
        return wxString::Format("%d de %s de %d", day, name, year);
    default:
        return wxString::Format("%d %s %d", day, name, year);
    }
}
