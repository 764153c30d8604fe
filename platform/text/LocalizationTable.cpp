/*
 * Builds a table of terms by language from tab-separated text and combines such tables. Parse
 * walks the text once: the first usable line fixes the columns, and later lines each add one row.
 * Merge matches columns by language name rather than position. Both keep every row exactly as wide
 * as languages_, and both collect problems as text and carry on instead of stopping.
 */
#include "platform/text/LocalizationTable.h"

namespace bix {
namespace {

// Empty cells are kept, so the cell number is the column number, and even an empty line yields one
// cell. The views point into line and live only as long as its text.
std::vector<std::string_view> SplitTabs(std::string_view line) {
    std::vector<std::string_view> cells;
    size_t start = 0;
    for (;;) {
        size_t tab = line.find('\t', start);
        cells.push_back(
            line.substr(start, tab == std::string_view::npos ? std::string_view::npos : tab - start));
        if (tab == std::string_view::npos) break;
        start = tab + 1;
    }
    return cells;
}

// Tabs are left alone on purpose of the callers: a line that starts with a tab is not blank, and
// Parse can report its missing term.
std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\r')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\r')) s.remove_suffix(1);
    return s;
}

}  // namespace

std::string LocalizationTable::Unescape(std::string_view cell) {
    std::string out;
    out.reserve(cell.size());
    for (size_t i = 0; i < cell.size(); ++i) {
        char c = cell[i];
        // One pass, consuming both characters of an escape, so an escaped backslash followed by n
        // stays a backslash and an n. An unknown escape or a final single backslash is copied
        // unchanged.
        if (c == '\\' && i + 1 < cell.size()) {
            char n = cell[i + 1];
            if (n == 'n') {
                out += '\n';
                ++i;
                continue;
            }
            if (n == 't') {
                out += '\t';
                ++i;
                continue;
            }
            if (n == '\\') {
                out += '\\';
                ++i;
                continue;
            }
        }
        out += c;
    }
    return out;
}

LocalizationTable LocalizationTable::Parse(std::string_view text, std::vector<std::string>* problems) {
    LocalizationTable t;
    auto report = [&](size_t line, const std::string& what) {
        if (problems) problems->push_back("line " + std::to_string(line) + ": " + what);
    };
    // Left in place, the mark would hide a "#" at the start of the first line, and that comment
    // would be taken for the header.
    if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);  // UTF-8 byte order mark
    bool header = false;
    size_t lineNo = 0, pos = 0;
    while (pos <= text.size()) {
        size_t nl = text.find('\n', pos);
        std::string_view line =
            text.substr(pos, nl == std::string_view::npos ? std::string_view::npos : nl - pos);
        pos = nl == std::string_view::npos ? text.size() + 1 : nl + 1;
        ++lineNo;
        // Texts are not trimmed further down, so the carriage return of a CRLF file would
        // otherwise stay in the last cell.
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (Trim(line).empty() || Trim(line).front() == '#') continue;
        auto cells = SplitTabs(line);
        if (!header) {
            header = true;
            // Starts at 1 because the first header cell only labels the term column.
            for (size_t i = 1; i < cells.size(); ++i) {
                std::string name(Trim(cells[i]));
                if (name.empty()) {
                    report(lineNo, "empty language name in column " + std::to_string(i + 1));
                    name = "#" + std::to_string(i);  // keeps the columns aligned
                }
                t.languages_.push_back(std::move(name));
            }
            if (t.languages_.empty()) report(lineNo, "header names no language");
            continue;
        }
        std::string term(Trim(cells[0]));
        if (term.empty()) {
            report(lineNo, "row without a term");
            continue;
        }
        // The row is still used; only the surplus is dropped. With two languages, cells from the
        // fourth on are ignored.
        if (cells.size() > t.languages_.size() + 1) report(lineNo, "more cells than languages in " + term);
        if (t.terms_.count(term)) {
            report(lineNo, "term repeated, first one kept: " + term);
            continue;
        }
        std::vector<std::string> texts(t.languages_.size());
        // Spaces around a text are kept, unlike those around a term or language name.
        for (size_t i = 0; i < texts.size() && i + 1 < cells.size(); ++i) texts[i] = Unescape(cells[i + 1]);
        t.terms_.emplace(std::move(term), std::move(texts));
    }
    if (!header) report(lineNo, "no header line");
    return t;
}

void LocalizationTable::Merge(const LocalizationTable& other, std::vector<std::string>* problems) {
    // map[i] is this table's column for the other table's column i. Merging English, Polski into
    // Spanish, English gives {1, 2}, with Polski appended.
    std::vector<int> map(other.languages_.size());
    for (size_t i = 0; i < other.languages_.size(); ++i) {
        int idx = LanguageIndex(other.languages_[i]);
        if (idx < 0) {
            languages_.push_back(other.languages_[i]);
            // Existing rows must grow with the language list, here with empty texts, to stay as
            // wide as it.
            for (auto& [term, texts] : terms_) texts.resize(languages_.size());
            idx = static_cast<int>(languages_.size()) - 1;
        }
        map[i] = idx;
    }
    for (const auto& [term, texts] : other.terms_) {
        // The existing row wins as a whole: its empty texts are not filled from the other table,
        // even in a language that has just been added.
        if (terms_.count(term)) {
            if (problems) problems->push_back("term defined twice, first one kept: " + term);
            continue;
        }
        std::vector<std::string> mine(languages_.size());
        for (size_t i = 0; i < texts.size(); ++i) mine[static_cast<size_t>(map[i])] = texts[i];
        terms_.emplace(term, std::move(mine));
    }
}

int LocalizationTable::LanguageIndex(std::string_view name) const {
    for (size_t i = 0; i < languages_.size(); ++i)
        if (languages_[i] == name) return static_cast<int>(i);
    return -1;
}

const std::string* LocalizationTable::Find(std::string_view term, int language) const {
    auto it = terms_.find(term);
    // Accepts the -1 of LanguageIndex, so a caller can pass that result on unchecked.
    if (it == terms_.end() || language < 0 || static_cast<size_t>(language) >= it->second.size())
        return nullptr;
    const std::string& s = it->second[static_cast<size_t>(language)];
    // An empty cell counts as no translation. The pointer leads into the table, so it must not be
    // kept across a Merge or the table's replacement.
    return s.empty() ? nullptr : &s;
}

}  // namespace bix
