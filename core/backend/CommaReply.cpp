/*
 * Cuts a text at its commas once, in the constructor, and converts fields to numbers on request
 * through ParseInt and ParseReal. Text and fields are copies, so the source may go away, but a
 * view from field() lasts only as long as the reply.
 */
#include "core/backend/CommaReply.h"

#include <charconv>
#include <cmath>

namespace bix {

CommaReply::CommaReply(std::string_view text) : text_(text) {
    // Runs once more than there are commas, so fields_ is never empty and last() is valid: "a,,b"
    // gives "a", "" and "b".
    for (;;) {
        size_t comma = text.find(',');
        fields_.emplace_back(text.substr(0, comma));
        if (comma == std::string_view::npos) break;
        text.remove_prefix(comma + 1);
    }
}

std::string_view CommaReply::field(size_t i) const {
    return i < fields_.size() ? fields_[i] : std::string_view{};
}

std::optional<int> CommaReply::Int(size_t i) const {
    if (i >= fields_.size()) return std::nullopt;
    return ParseInt(fields_[i]);
}

std::optional<double> CommaReply::Real(size_t i) const {
    if (i >= fields_.size()) return std::nullopt;
    return ParseReal(fields_[i]);
}

std::string_view CommaReply::Trim(std::string_view s) {
    constexpr std::string_view kBlank = " \t\r\n\v\f";
    size_t a = s.find_first_not_of(kBlank);
    if (a == std::string_view::npos) return {};
    size_t b = s.find_last_not_of(kBlank);
    return s.substr(a, b - a + 1);
}

namespace {
// from_chars takes no "+"; the server's numbers may carry one.
std::string_view DropPlus(std::string_view s) {
    // "+5" becomes "5", but "+-5" keeps its plus so that from_chars refuses it.
    if (s.size() > 1 && s[0] == '+' && s[1] != '-' && s[1] != '+') s.remove_prefix(1);
    return s;
}
}  // namespace

std::optional<int> CommaReply::ParseInt(std::string_view s) {
    s = DropPlus(Trim(s));
    if (s.empty()) return std::nullopt;
    int v = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    // "12abc" stops after 12, so the end check is what refuses it; a number beyond int fails
    // through ec.
    if (ec != std::errc() || end != s.data() + s.size()) return std::nullopt;
    return v;
}

std::optional<double> CommaReply::ParseReal(std::string_view s) {
    s = DropPlus(Trim(s));
    if (s.empty()) return std::nullopt;
    double v = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v, std::chars_format::general);
    // from_chars reads "inf" and "nan" as numbers, hence the finite check.
    if (ec != std::errc() || end != s.data() + s.size() || !std::isfinite(v)) return std::nullopt;
    return v;
}

}  // namespace bix
