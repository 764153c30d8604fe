#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace bix {

// The credits as resources/data/credits.tsv gives them: one line per name, "section<TAB>name<TAB>
// licence", in order; "#" starts a comment. Sections: team, libraries, fonts, tools.
struct CreditsEntry {
    std::string section, name, licence;
};
namespace CreditsList {
std::vector<CreditsEntry> Parse(std::string_view text);
std::vector<CreditsEntry> Load();  // the file shipped with the game; empty when it cannot be read
// The heading term of a section ("Settings/credits_libraries"), empty for an unknown one.
std::string HeadingTerm(std::string_view section);
}  // namespace CreditsList

}  // namespace bix
