#include "model/food_search.h"

#include <algorithm>
#include <tuple>

#include "model/food_name.h"

namespace {

// Sorts after every letter: a Spanish ñ folded to "n" and this one sorts after n.
constexpr wchar_t afterEveryLetter = 0xFFFF;

// Latin-1 letters from À (0xC0) to ÿ (0xFF), each with its letter(s) without accent, lower
// case; "" for × and ÷.
// clang-format off
const wchar_t* const latin1Letters[] = {
    // À     Á     Â     Ã     Ä     Å     Æ      Ç     È     É     Ê     Ë     Ì     Í     Î     Ï
    L"a", L"a", L"a", L"a", L"a", L"a", L"ae", L"c", L"e", L"e", L"e", L"e", L"i", L"i", L"i", L"i",
    // Ð     Ñ     Ò     Ó     Ô     Õ     Ö     ×    Ø     Ù     Ú     Û     Ü     Ý     Þ      ß
    L"d", L"n", L"o", L"o", L"o", L"o", L"o", L"", L"o", L"u", L"u", L"u", L"u", L"y", L"th", L"ss",
    // à     á     â     ã     ä     å     æ      ç     è     é     ê     ë     ì     í     î     ï
    L"a", L"a", L"a", L"a", L"a", L"a", L"ae", L"c", L"e", L"e", L"e", L"e", L"i", L"i", L"i", L"i",
    // ð     ñ     ò     ó     ô     õ     ö     ÷    ø     ù     ú     û     ü     ý     þ      ÿ
    L"d", L"n", L"o", L"o", L"o", L"o", L"o", L"", L"o", L"u", L"u", L"u", L"u", L"y", L"th", L"y",
};
// clang-format on

bool IsSpanishEnye(wchar_t c) {
    return c == 0xD1 || c == 0xF1;
}

// Appends the folded form of c; false when c separates words.
bool AppendFoldedLetter(wchar_t c, bool enyeAfterN, std::wstring& out) {
    if ((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')) {
        out += c;
        return true;
    }
    if (c >= 'A' && c <= 'Z') {
        out += static_cast<wchar_t>(c - 'A' + 'a');
        return true;
    }
    if (c >= 0xC0 && c <= 0xFF) {
        const wchar_t* letters = latin1Letters[c - 0xC0];
        if (*letters == 0)
            return false;
        out += letters;
        if (enyeAfterN && IsSpanishEnye(c))
            out += afterEveryLetter;
        return true;
    }
    switch (c) {
    case 0x152: // Œ
    case 0x153: // œ
        out += L"oe";
        return true;
    case 0x178: // Ÿ
        out += L'y';
        return true;
    default:
        // Letters of other scripts are kept as they are; other ASCII and Latin-1 characters
        // (spaces, punctuation, signs) separate words.
        if (c < 0x100)
            return false;
        out += c;
        return true;
    }
}

// Appends the folded text to out.
void AppendFolded(const wxString& text, bool enyeAfterN, std::wstring& out) {
    const std::size_t start = out.size();
    bool betweenWords = false;
    for (const wxUniChar c : text) {
        const std::size_t before = out.size();
        if (betweenWords && out.size() > start)
            out += L' ';
        betweenWords = !AppendFoldedLetter(static_cast<wchar_t>(c.GetValue()), enyeAfterN, out);
        if (betweenWords)
            out.resize(before);
    }
}

std::vector<std::wstring_view> Words(std::wstring_view folded) {
    std::vector<std::wstring_view> words;
    while (!folded.empty()) {
        const std::size_t end = std::min(folded.find(L' '), folded.size());
        words.push_back(folded.substr(0, end));
        folded.remove_prefix(std::min(end + 1, folded.size()));
    }
    return words;
}

bool StartsWith(std::wstring_view text, std::wstring_view prefix) {
    return text.substr(0, prefix.size()) == prefix;
}

// Whether word starts some word of the folded name.
bool StartsAWord(std::wstring_view name, std::wstring_view word) {
    for (std::size_t start = 0; start < name.size();) {
        if (StartsWith(name.substr(start), word))
            return true;
        const std::size_t space = name.find(L' ', start);
        if (space == std::wstring_view::npos)
            return false;
        start = space + 1;
    }
    return false;
}

// What the user typed, folded once for all the names.
struct Query {
    wxString trimmed;
    wxString normalised;
    std::wstring folded;
    std::vector<std::wstring_view> words;
};

enum Rank { AsTyped, SameWords, FirstWords, FirstWordsStarted, Elsewhere, NoMatch };

Rank RankOf(const wxString& name, std::wstring_view folded, const Query& query) {
    for (const std::wstring_view word : query.words) {
        if (!StartsAWord(folded, word))
            return NoMatch;
    }
    // A name as typed folds as the typed text does: names are compared only then.
    if (folded == query.folded)
        return name == query.trimmed || name == query.normalised ? AsTyped : SameWords;
    if (StartsWith(folded, query.folded) && folded[query.folded.size()] == L' ')
        return FirstWords;
    std::wstring_view rest = folded;
    for (const std::wstring_view word : query.words) {
        if (!StartsWith(rest, word))
            return Elsewhere;
        const std::size_t space = rest.find(L' ');
        rest = space == std::wstring_view::npos ? std::wstring_view() : rest.substr(space + 1);
    }
    return FirstWordsStarted;
}

} // namespace

std::wstring FoldForSearch(const wxString& text) {
    std::wstring folded;
    AppendFolded(text, false, folded);
    return folded;
}

void FoodSearch::SetNames(const std::vector<wxString>& names, Language language) {
    // The sort keys of all the names one after the other, name i from keyStart[i] to
    // keyStart[i + 1]: one buffer instead of a string per name.
    const bool enyeAfterN = language == Spanish;
    std::wstring keys;
    std::vector<std::size_t> keyStart(1, 0);
    keyStart.reserve(names.size() + 1);
    for (const wxString& name : names) {
        AppendFolded(name, enyeAfterN, keys);
        keyStart.push_back(keys.size());
    }
    const auto key = [&keys, &keyStart](std::size_t i) {
        return std::wstring_view(keys).substr(keyStart[i], keyStart[i + 1] - keyStart[i]);
    };
    // Names that fold alike keep a fixed order: by their characters, so "Pomme" before
    // "pomme" and "cote" before "côte".
    const auto before = [&](std::size_t a, std::size_t b) {
        const int byKey = key(a).compare(key(b));
        return byKey != 0 ? byKey < 0 : names[a] < names[b];
    };
    std::vector<std::size_t> order(names.size());
    for (std::size_t i = 0; i < order.size(); ++i)
        order[i] = i;
    // A table's own order is often the alphabetical one already.
    if (!std::is_sorted(order.begin(), order.end(), before))
        std::sort(order.begin(), order.end(), before);

    m_names.clear();
    m_names.reserve(names.size());
    m_folded.clear();
    m_folded.reserve(keys.size());
    m_foldedStart.assign(1, 0);
    m_foldedStart.reserve(names.size() + 1);
    for (const std::size_t i : order) {
        m_names.push_back(names[i]);
        if (enyeAfterN)
            AppendFolded(names[i], false, m_folded);
        else
            m_folded += key(i);
        m_foldedStart.push_back(m_folded.size());
    }
}

std::wstring_view FoodSearch::Folded(std::size_t position) const {
    return std::wstring_view(m_folded).substr(m_foldedStart[position], m_foldedStart[position + 1] -
                                                                           m_foldedStart[position]);
}

std::vector<std::size_t> FoodSearch::Suggest(const wxString& typed, std::size_t limit) const {
    Query query;
    query.trimmed = typed;
    query.trimmed.Trim(true);
    query.normalised = NormaliseName(typed);
    query.folded = FoldForSearch(typed);
    query.words = Words(query.folded);
    if (query.words.empty() || limit == 0)
        return {};

    // The best matches so far, (rank, length, position) being their order, kept as a heap
    // whose top is the worst of them: typing one letter may match every food.
    using Match = std::tuple<int, std::size_t, std::size_t>;
    std::vector<Match> best;
    best.reserve(limit + 1);
    for (std::size_t position = 0; position < m_names.size(); ++position) {
        const Rank rank = RankOf(m_names[position], Folded(position), query);
        if (rank == NoMatch)
            continue;
        const Match match(rank, m_names[position].length(), position);
        if (best.size() == limit && !(match < best.front()))
            continue;
        best.push_back(match);
        std::push_heap(best.begin(), best.end());
        if (best.size() > limit) {
            std::pop_heap(best.begin(), best.end());
            best.pop_back();
        }
    }
    std::sort_heap(best.begin(), best.end());
    std::vector<std::size_t> positions(best.size());
    std::transform(best.begin(), best.end(), positions.begin(),
                   [](const Match& match) { return std::get<2>(match); });
    return positions;
}
