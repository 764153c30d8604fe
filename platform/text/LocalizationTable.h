#pragma once
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace bix {

// Terms × languages, read from tab-separated text:
//     Term<TAB>Spanish<TAB>English<TAB>Polski<TAB>Italiano
//     Global/ok<TAB>Vale<TAB>OK<TAB>OK<TAB>Va bene
// The first line that is neither blank nor a "#" comment names the languages. In a cell, \n is a line
// break, \t a tab and \\ a backslash. A short row leaves the remaining languages empty.
class LocalizationTable {
public:
    // Never fails: what cannot be read is skipped and described in problems.
    static LocalizationTable Parse(std::string_view text, std::vector<std::string>* problems = nullptr);
    // Adds the other table's terms (an existing term keeps its texts) and languages.
    void Merge(const LocalizationTable& other, std::vector<std::string>* problems = nullptr);

    const std::vector<std::string>& languages() const { return languages_; }
    int LanguageIndex(std::string_view name) const;  // -1 when unknown
    bool HasTerm(std::string_view term) const { return terms_.find(term) != terms_.end(); }
    // The text, or nullptr when the term is missing or has no text in that language.
    const std::string* Find(std::string_view term, int language) const;
    size_t size() const { return terms_.size(); }
    bool empty() const { return terms_.empty(); }

    static std::string Unescape(std::string_view cell);

private:
    std::vector<std::string> languages_;
    std::map<std::string, std::vector<std::string>, std::less<>> terms_;
};

}  // namespace bix
