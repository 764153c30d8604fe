/*
 * Turns the text of a form post into name and value pairs and reads numbers out of them strictly.
 * The body is cut at each '&' and each piece at its first '=', then both halves are unescaped; one
 * bad escape drops the whole form. The typed getters take the first field of a name, so an absent
 * field and an unreadable number both come back as nullopt.
 */
#include "localservice/FormFields.h"

#include <charconv>
#include <cmath>

namespace bix::localservice {
namespace {

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

std::optional<std::string> Unescape(std::string_view s) {
    std::string out;
    out.reserve(s.size());
    for (size_t i = 0; i < s.size(); ++i) {
        char c = s[i];
        if (c == '+') {
            out.push_back(' ');
        } else if (c == '%') {
            // Both hex digits must lie inside the text: for "%4", 0 + 2 reaches the size 2 and the
            // text is refused before s[i + 2] is read.
            if (i + 2 >= s.size()) return std::nullopt;
            int hi = HexValue(s[i + 1]), lo = HexValue(s[i + 2]);
            if (hi < 0 || lo < 0) return std::nullopt;
            out.push_back(static_cast<char>(hi * 16 + lo));
            i += 2;
        } else {
            out.push_back(c);
        }
    }
    return out;
}

}  // namespace

std::optional<FormFields> FormFields::ParseUrlEncoded(std::string_view body) {
    if (body.size() > kMaxBody) return std::nullopt;
    FormFields form;
    size_t pos = 0;
    while (pos <= body.size()) {
        size_t amp = body.find('&', pos);
        if (amp == std::string_view::npos) amp = body.size();
        std::string_view pair = body.substr(pos, amp - pos);
        if (!pair.empty()) {
            size_t eq = pair.find('=');
            // The cuts are made on the raw text, so an escaped separator stays data: "a=b%26c"
            // gives a the value "b&c".
            auto name = Unescape(pair.substr(0, eq));
            // Without '=' the value is empty; npos + 1 would wrap to 0 and return the name as its
            // own value.
            auto value = Unescape(eq == std::string_view::npos ? std::string_view{} : pair.substr(eq + 1));
            if (!name || !value) return std::nullopt;
            form.Add(std::move(*name), std::move(*value));
        }
        pos = amp + 1;
    }
    return form;
}

const std::string* FormFields::Find(std::string_view name) const {
    for (const auto& [n, v] : fields_)
        if (n == name) return &v;
    return nullptr;
}

std::optional<std::string> FormFields::Get(std::string_view name) const {
    if (const auto* v = Find(name)) return *v;
    return std::nullopt;
}

std::optional<int64_t> FormFields::Int(std::string_view name) const {
    const auto* v = Find(name);
    return v ? ParseDecimal(*v) : std::nullopt;
}

std::optional<double> FormFields::Real(std::string_view name) const {
    const auto* v = Find(name);
    return v ? ParseReal(*v) : std::nullopt;
}

std::optional<int64_t> ParseDecimal(std::string_view text) {
    // Twenty characters hold the longest unpadded int64, "-9223372036854775808".
    if (text.empty() || text.size() > 20) return std::nullopt;
    size_t start = text[0] == '+' ? 1 : 0;  // from_chars takes '-' but not '+'
    if (start == text.size() || (start && text[1] == '-')) return std::nullopt;
    int64_t v = 0;
    auto [end, ec] = std::from_chars(text.data() + start, text.data() + text.size(), v);
    // from_chars stops at the first character it can't use, so "12a" yields 12 with end before the
    // 'a' and is refused here.
    if (ec != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return v;
}

std::optional<double> ParseReal(std::string_view text) {
    if (text.empty() || text.size() > 64) return std::nullopt;
    size_t start = text[0] == '+' ? 1 : 0;
    if (start == text.size() || (start && text[1] == '-')) return std::nullopt;
    double v = 0;
    auto [end, ec] = std::from_chars(text.data() + start, text.data() + text.size(), v);
    if (ec != std::errc{} || end != text.data() + text.size() || !std::isfinite(v)) return std::nullopt;
    return v;
}

}  // namespace bix::localservice
