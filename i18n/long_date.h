// Dates written out as each language usually writes them in full.
#pragma once

#include <wx/string.h>

// The date in CurrentLanguage: "16 décembre 2026", "December 16, 2026", "16 de diciembre de
// 2026". month is 1 to 12.
wxString LongDate(int day, int month, int year);
