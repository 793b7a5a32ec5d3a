#include "model/typed_number.h"

#include <cmath>

namespace {

bool IsGroupSeparator(wxUniChar c) {
    return c == ' ' || c == 0x00A0 || c == 0x202F; // space, no-break space, narrow no-break space
}

bool IsDigit(const wxString& text, size_t index) {
    return index < text.length() && text[index] >= '0' && text[index] <= '9';
}

// The text without its group separators, each of which must stand between a digit and a group
// of exactly three digits; false for a separator anywhere else.
bool DropGroupSeparators(const wxString& text, wxString& plain) {
    for (size_t i = 0; i < text.length(); ++i) {
        if (!IsGroupSeparator(text[i])) {
            plain += text[i];
            continue;
        }
        const bool grouped = i > 0 && IsDigit(text, i - 1) && IsDigit(text, i + 1) &&
                             IsDigit(text, i + 2) && IsDigit(text, i + 3) && !IsDigit(text, i + 4);
        if (!grouped)
            return false;
    }
    return true;
}

} // namespace

bool ParseTypedNumber(const wxString& text, double& number) {
    wxString trimmed = text;
    trimmed.Trim(true).Trim(false);
    wxString plain;
    if (!DropGroupSeparators(trimmed, plain))
        return false;
    // One decimal separator at most, a comma or a point; "1.000,5" is refused as ambiguous.
    if (plain.Freq(',') + plain.Freq('.') > 1)
        return false;
    plain.Replace(",", ".");
    double value = 0;
    if (!plain.ToCDouble(&value) || !std::isfinite(value))
        return false;
    number = value;
    return true;
}
