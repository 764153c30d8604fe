#pragma once
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace bix {

// A data-service reply: plain text whose fields are separated by "," and read by position.
// Numbers are read in the en-US form whatever the device locale; a field that is missing or not a
// number reads as nullopt, so callers decide what a malformed reply means instead of crashing.
class CommaReply {
public:
    explicit CommaReply(std::string_view text);

    // Like a split: "" has one empty field, "a," has two.
    size_t size() const { return fields_.size(); }
    const std::string& text() const { return text_; }
    std::string_view field(size_t i) const;  // "" past the end
    std::string_view last() const { return fields_.back(); }
    std::optional<int> Int(size_t i) const;
    std::optional<double> Real(size_t i) const;

    // Surrounding blanks and a leading sign are accepted; anything else that is not a number is refused.
    static std::optional<int> ParseInt(std::string_view s);
    static std::optional<double> ParseReal(std::string_view s);  // finite values only
    static std::string_view Trim(std::string_view s);

private:
    std::string text_;
    std::vector<std::string> fields_;
};

}  // namespace bix
