/*
 * Joins values into one line: each appending method calls Sep for the comma, then adds its
 * formatted or cleaned text.
 */
#include "localservice/CommaWriter.h"

#include <charconv>
#include <cmath>

namespace bix::localservice {

void CommaWriter::Sep() {
    // Counting fields, not testing for empty text, keeps an empty first field: Empty then Int(5)
    // gives ",5".
    if (count_++ > 0) out_.push_back(',');
}

CommaWriter& CommaWriter::Int(int64_t v) {
    Sep();
    out_ += std::to_string(v);
    return *this;
}

CommaWriter& CommaWriter::Real(double v) {
    Sep();
    out_ += FormatReal(v);
    return *this;
}

CommaWriter& CommaWriter::Text(std::string_view v) {
    Sep();
    out_ += Clean(v);
    return *this;
}

CommaWriter& CommaWriter::Empty() {
    Sep();
    return *this;
}

std::string CommaWriter::Clean(std::string_view v) {
    std::string s;
    s.reserve(v.size());
    for (char c : v)
        if (c != ',' && c != '\r' && c != '\n') s.push_back(c);
    return s;
}

std::string CommaWriter::FormatReal(double v) {
    // Otherwise to_chars would write "nan" or "inf".
    if (!std::isfinite(v)) v = 0;
    if (v == 0) v = 0;  // no "-0"
    char buf[64];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v);
    return ec == std::errc{} ? std::string(buf, end) : std::string("0");
}

}  // namespace bix::localservice
