#include "model/food_name.h"

wxString NormaliseName(const wxString& typed) {
    wxString name = typed;
    const size_t end = name.find_last_not_of(" \t\n\v\f\r");
    name.erase(end == wxString::npos ? 0 : end + 1);
    if (name.empty())
        return name;
    return name.Left(1).Upper() + name.Mid(1).Lower();
}
