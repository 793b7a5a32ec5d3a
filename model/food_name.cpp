#include "model/food_name.h"

#include <wx/wxcrt.h>

namespace {

// Case mapping that does not depend on the C library's locale for the letters a food file
// can hold (ISO-8859-1): in the "C" locale the library maps ASCII letters only, so "éclair"
// would stay "éclair" there while another locale gives "Éclair".
bool IsLatin1Upper(wxUniChar c) {
    return c >= 0xC0 && c <= 0xDE && c != 0xD7;
}
bool IsLatin1Lower(wxUniChar c) {
    return c >= 0xE0 && c <= 0xFE && c != 0xF7;
}

wxUniChar ToUpper(wxUniChar c) {
    return IsLatin1Lower(c) ? wxUniChar(c.GetValue() - 0x20)
                            : wxUniChar(static_cast<wxUint32>(wxToupper(c.GetValue())));
}

wxUniChar ToLower(wxUniChar c) {
    return IsLatin1Upper(c) ? wxUniChar(c.GetValue() + 0x20)
                            : wxUniChar(static_cast<wxUint32>(wxTolower(c.GetValue())));
}

} // namespace

wxString NormaliseName(const wxString& typed) {
    wxString name = typed;
    const size_t end = name.find_last_not_of(" \t\n\v\f\r");
    name.erase(end == wxString::npos ? 0 : end + 1);
    for (auto it = name.begin(); it != name.end(); ++it)
        *it = it == name.begin() ? ToUpper(*it) : ToLower(*it);
    return name;
}
