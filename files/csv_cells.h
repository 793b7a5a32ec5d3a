// Reading the cells of a CSV file: its text encoding, names, numbers, and header texts
// compared without case or accents.
#pragma once

#include <cstddef>
#include <limits>
#include <string_view>

#include <wx/string.h>

// Whether bytes are well-formed UTF-8 (plain ASCII included).
bool IsUtf8(std::string_view bytes);

// The cell's text, from well-formed UTF-8 when utf8 is set, otherwise from ISO-8859-1; only
// its first maxLength characters when it is longer.
wxString DecodeCell(std::string_view cell, bool utf8,
                    std::size_t maxLength = std::numeric_limits<std::size_t>::max());
// The same into text, whose storage is reused: for a cell of every row.
void DecodeCell(std::string_view cell, bool utf8, std::size_t maxLength, wxString& text);

// The text without leading and trailing spaces and tabs, in lower case, with the accented
// letters of ISO-8859-1 replaced by their plain letters: "  Quantité " gives "quantite".
wxString FoldForMatching(const wxString& text);

// The cell without leading and trailing spaces and tabs; inline, as every cell goes through it.
inline std::string_view TrimBlanks(std::string_view cell) {
    const auto isBlank = [](char c) { return c == ' ' || c == '\t'; };
    while (!cell.empty() && isBlank(cell.front()))
        cell.remove_prefix(1);
    while (!cell.empty() && isBlank(cell.back()))
        cell.remove_suffix(1);
    return cell;
}

enum class NumberCell { Number, NotANumber, TooLarge };

// A nutrient or quantity cell as a float, without regard to the process locale: an empty
// cell, "-" and "traces" (any case) read as 0 and "<x" as x; a decimal comma is read as a
// decimal point when decimalComma is set. Infinite and NaN texts are not numbers; a number
// beyond the float range is too large, one too small for it reads as 0.
NumberCell ReadNumberCell(std::string_view cell, bool decimalComma, float& value);
