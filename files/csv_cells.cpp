#include "files/csv_cells.h"

#include <algorithm>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <string>
#include <system_error>

bool IsUtf8(std::string_view bytes) {
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
    const auto* const end = p + bytes.size();
    while (p < end) {
        // Plain ASCII, the most of most files, eight bytes at a time.
        std::uint64_t eight;
        if (end - p >= 8 && (std::memcpy(&eight, p, 8), (eight & 0x8080808080808080u) == 0)) {
            p += 8;
            continue;
        }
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

// Stores a code point, as a surrogate pair where wchar_t has 16 bits; returns the next place.
wchar_t* StoreCodePoint(wchar_t* out, std::uint32_t code) {
    if (sizeof(wchar_t) == 2 && code > 0xFFFF) {
        code -= 0x10000;
        *out++ = static_cast<wchar_t>(0xD800 + (code >> 10));
        *out++ = static_cast<wchar_t>(0xDC00 + (code & 0x3FF));
        return out;
    }
    *out++ = static_cast<wchar_t>(code);
    return out;
}

} // namespace

void DecodeCell(std::string_view cell, bool utf8, std::size_t maxLength, wxString& text) {
    // Decoded here rather than through the toolkit's converters, which cost more than the
    // rest of a row: names are decoded once per row, and the bytes were checked as a whole.
    // Every byte gives at most one code unit (a pair only from a sequence of four bytes), so
    // a short cell decodes on the stack.
    wchar_t local[64];
    std::wstring large;
    wchar_t* const chars =
        cell.size() <= std::size(local) ? local : (large.resize(cell.size()), large.data());
    wchar_t* out = chars;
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
        out = StoreCodePoint(out, code);
    }
    text.assign(chars, out - chars);
}

wxString DecodeCell(std::string_view cell, bool utf8, std::size_t maxLength) {
    wxString text;
    DecodeCell(cell, utf8, maxLength, text);
    return text;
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

// Reads a plain decimal, the usual cell of a table ("12", "-0.25", "41.5"), faster than the
// library and to the same float: the digits, at most 2^53, over a power of ten up to 10^22 are
// two exact doubles, so their quotient is the correctly rounded double, and rounding that to
// a float gives the correctly rounded float unless the double lies exactly halfway between two
// floats. Returns false for any other text, and for that halfway case.
bool ReadPlainDecimal(const char* p, const char* end, float& value) {
    if (FLT_EVAL_METHOD != 0)
        return false;
    const bool negative = p < end && *p == '-';
    p += negative ? 1 : 0;
    // More than 19 digits may overflow, unnoticed: such texts are left to the library below.
    std::uint64_t digits = 0;
    const auto readDigits = [&] {
        const char* const first = p;
        for (; p < end && *p >= '0' && *p <= '9'; ++p)
            digits = digits * 10 + static_cast<unsigned>(*p - '0');
        return p - first;
    };
    const auto integerDigits = readDigits();
    std::ptrdiff_t fractionDigits = 0;
    if (p < end && *p == '.') {
        ++p;
        fractionDigits = readDigits();
        if (fractionDigits == 0)
            return false;
    }
    static const double powersOfTen[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                         1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                         1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    if (p != end || integerDigits == 0 || integerDigits + fractionDigits > 19 ||
        digits > std::uint64_t{1} << 53 ||
        fractionDigits >= static_cast<std::ptrdiff_t>(std::size(powersOfTen)))
        return false;
    const double quotient = static_cast<double>(digits) / powersOfTen[fractionDigits];
    // Every such quotient other than 0 is a normal float: its last bit is the double's 29th.
    std::uint64_t bits;
    std::memcpy(&bits, &quotient, sizeof bits);
    if ((bits & 0x1FFFFFFF) == 0x10000000)
        return false;
    value = static_cast<float>(negative ? -quotient : quotient);
    return true;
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
    const char* begin = cell.data();
    if (decimalComma && cell.find(',') != std::string_view::npos) {
        std::replace_copy(cell.begin(), cell.end(), text, ',', '.');
        begin = text;
    }
    const char* const end = begin + cell.size();
    if (ReadPlainDecimal(begin, end, value))
        return NumberCell::Number;
    const auto [stop, error] = std::from_chars(begin, end, value);
    if (stop != end)
        return NumberCell::NotANumber;
    if (error == std::errc::result_out_of_range) {
        if (IsBeyondRange(std::string_view(begin, cell.size())))
            return NumberCell::TooLarge;
        value = cell.front() == '-' ? -0.0f : 0.0f;
        return NumberCell::Number;
    }
    return error == std::errc() && std::isfinite(value) ? NumberCell::Number
                                                        : NumberCell::NotANumber;
}
