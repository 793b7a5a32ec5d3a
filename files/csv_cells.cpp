#include "files/csv_cells.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <string>
#include <system_error>

bool IsUtf8(std::string_view bytes) {
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
    const auto* const end = p + bytes.size();
    while (p < end) {
        const unsigned char lead = *p;
        if (lead < 0x80) {
            ++p;
            continue;
        }
        int continuation;
        std::uint32_t code;
        if (lead >= 0xC2 && lead <= 0xDF) {
            continuation = 1;
            code = lead & 0x1F;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            continuation = 2;
            code = lead & 0x0F;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            continuation = 3;
            code = lead & 0x07;
        } else {
            return false;
        }
        if (end - p <= continuation)
            return false;
        for (int i = 1; i <= continuation; ++i) {
            if ((p[i] & 0xC0) != 0x80)
                return false;
            code = code << 6 | (p[i] & 0x3F);
        }
        // Overlong forms, UTF-16 surrogates and code points past U+10FFFF.
        const std::uint32_t least[] = {0, 0x80, 0x800, 0x10000};
        if (code < least[continuation] || (code >= 0xD800 && code <= 0xDFFF) || code > 0x10FFFF)
            return false;
        p += continuation + 1;
    }
    return true;
}

namespace {

// Appends a code point, as a surrogate pair where wchar_t has 16 bits.
void AppendCodePoint(std::wstring& chars, std::uint32_t code) {
    if (sizeof(wchar_t) == 2 && code > 0xFFFF) {
        code -= 0x10000;
        chars += static_cast<wchar_t>(0xD800 + (code >> 10));
        chars += static_cast<wchar_t>(0xDC00 + (code & 0x3FF));
        return;
    }
    chars += static_cast<wchar_t>(code);
}

} // namespace

wxString DecodeCell(std::string_view cell, bool utf8, std::size_t maxLength) {
    // Decoded here rather than through the toolkit's converters, which cost more than the
    // rest of a row: names are decoded once per row, and the bytes were checked as a whole.
    std::wstring chars;
    chars.reserve(std::min(cell.size(), maxLength) + 1);
    const auto* p = reinterpret_cast<const unsigned char*>(cell.data());
    const auto* const end = p + cell.size();
    for (std::size_t length = 0; p < end && length < maxLength; ++length) {
        std::uint32_t code = *p++;
        if (utf8 && code >= 0xC0) {
            const int continuation = code >= 0xF0 ? 3 : code >= 0xE0 ? 2 : 1;
            code &= 0x3F >> continuation;
            for (int i = 0; i < continuation && p < end; ++i)
                code = code << 6 | (*p++ & 0x3F);
        }
        AppendCodePoint(chars, code);
    }
    return wxString(chars);
}

namespace {

// The plain lower-case letter of an ISO-8859-1 letter, accented or not.
wxUniChar PlainLowerLetter(wxUniChar c) {
    // From U+00C0 to U+00FF; '*' marks the characters that are not letters to fold.
    static const char plain[] = "aaaaaaaceeeeiiii"
                                "dnooooo*ouuuuyts"
                                "aaaaaaaceeeeiiii"
                                "dnooooo*ouuuuyty";
    const auto code = c.GetValue();
    if (code >= 'A' && code <= 'Z')
        return wxUniChar(code + ('a' - 'A'));
    if (code >= 0xC0 && code <= 0xFF && plain[code - 0xC0] != '*')
        return wxUniChar(plain[code - 0xC0]);
    return c;
}

} // namespace

wxString FoldForMatching(const wxString& text) {
    wxString folded;
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == wxString::npos)
        return folded;
    const std::size_t last = text.find_last_not_of(" \t");
    for (std::size_t i = first; i <= last; ++i)
        folded += PlainLowerLetter(text[i]);
    return folded;
}

std::string_view TrimBlanks(std::string_view cell) {
    const auto isBlank = [](char c) { return c == ' ' || c == '\t'; };
    while (!cell.empty() && isBlank(cell.front()))
        cell.remove_prefix(1);
    while (!cell.empty() && isBlank(cell.back()))
        cell.remove_suffix(1);
    return cell;
}

namespace {

bool IsTraces(std::string_view cell) {
    static constexpr std::string_view word = "traces";
    if (cell.size() != word.size())
        return false;
    for (std::size_t i = 0; i < word.size(); ++i) {
        if ((cell[i] | 0x20) != word[i])
            return false;
    }
    return true;
}

// Whether a number that a float cannot hold is too large for it rather than too small.
bool IsBeyondRange(std::string_view number) {
    double wide = 0.0;
    if (std::from_chars(number.data(), number.data() + number.size(), wide).ec == std::errc())
        return std::fabs(wide) > 1.0;
    // Out of the double range too: too small only with a negative exponent.
    const std::size_t exponent = number.find_first_of("eE");
    return exponent == std::string_view::npos || exponent + 1 >= number.size() ||
           number[exponent + 1] != '-';
}

} // namespace

NumberCell ReadNumberCell(std::string_view cell, bool decimalComma, float& value) {
    cell = TrimBlanks(cell);
    if (cell.empty() || cell == "-" || IsTraces(cell)) {
        value = 0.0f;
        return NumberCell::Number;
    }
    if (cell.front() == '<')
        cell = TrimBlanks(cell.substr(1));
    if (!cell.empty() && cell.front() == '+')
        cell.remove_prefix(1);
    // Numbers are short: a copy on the stack takes the decimal comma.
    char text[64];
    if (cell.empty() || cell.size() > sizeof text)
        return NumberCell::NotANumber;
    for (std::size_t i = 0; i < cell.size(); ++i)
        text[i] = decimalComma && cell[i] == ',' ? '.' : cell[i];
    const char* const end = text + cell.size();
    const auto [stop, error] = std::from_chars(text, end, value);
    if (stop != end)
        return NumberCell::NotANumber;
    if (error == std::errc::result_out_of_range) {
        if (IsBeyondRange(std::string_view(text, cell.size())))
            return NumberCell::TooLarge;
        value = cell.front() == '-' ? -0.0f : 0.0f;
        return NumberCell::Number;
    }
    return error == std::errc() && std::isfinite(value) ? NumberCell::Number
                                                        : NumberCell::NotANumber;
}
