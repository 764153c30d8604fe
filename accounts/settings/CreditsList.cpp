/*
 * Reads the credits file into a list of entries, keeping the order of the lines. Load fetches the
 * whole text and hands it to Parse, which drops lines it cannot use instead of failing.
 * HeadingTerm doubles as the list of known sections, so a new section needs a term there or its
 * lines are left out.
 */
#include "accounts/settings/CreditsList.h"

#include <fstream>
#include <sstream>

#include "platform/core/Log.h"
#include "platform/core/Paths.h"

namespace bix::CreditsList {

std::vector<CreditsEntry> Parse(std::string_view text) {
    std::vector<CreditsEntry> out;
    size_t start = 0;
    // The test includes the end of the text; a last line without a line break is still read, and
    // start then moves past the size and ends the loop.
    while (start <= text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(start, end - start);
        start = end + 1;
        // Files with Windows line ends leave a carriage return here, which would otherwise end up
        // in the last field.
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (line.empty() || line.front() == '#') continue;
        const size_t a = line.find('\t');
        if (a == std::string_view::npos) continue;  // a line without a name
        const size_t b = line.find('\t', a + 1);
        CreditsEntry e;
        e.section = std::string(line.substr(0, a));
        // For "fonts", a tab, "Abc", a tab and "X", a is 5 and b is 9, so the name is the 3
        // characters from 6 and the licence starts at 10. Without a second tab the name runs to
        // the end and the licence stays empty.
        e.name =
            std::string(line.substr(a + 1, b == std::string_view::npos ? std::string_view::npos : b - a - 1));
        if (b != std::string_view::npos) e.licence = std::string(line.substr(b + 1));
        if (e.section.empty() || e.name.empty() || HeadingTerm(e.section).empty()) continue;
        out.push_back(std::move(e));
    }
    return out;
}

std::vector<CreditsEntry> Load() {
    std::ifstream in(Paths::Resource("data/credits.tsv"));
    if (!in) {
        LogError("no credits file");
        return {};
    }
    std::stringstream text;
    text << in.rdbuf();
    return Parse(text.str());
}

std::string HeadingTerm(std::string_view section) {
    if (section == "team") return "Settings/credits_team";
    if (section == "libraries") return "Settings/credits_libraries";
    if (section == "fonts") return "Settings/credits_fonts";
    if (section == "tools") return "Settings/credits_tools";
    return {};
}

}  // namespace bix::CreditsList
