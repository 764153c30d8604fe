#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace bix::localservice {

// Builds a comma reply field by field. The client splits on every "," with no quoting, so a text
// field loses its commas here (and line breaks, which the client would strip anyway): a name with a
// comma must not shift every later field.
class CommaWriter {
public:
    CommaWriter& Int(int64_t v);
    CommaWriter& Real(double v);  // shortest round-trip text, "." decimal point
    CommaWriter& Text(std::string_view v);
    CommaWriter& Empty();  // the trailing empty field that ends a list
    const std::string& str() const { return out_; }
    size_t fields() const { return count_; }

    static std::string Clean(std::string_view v);
    static std::string FormatReal(double v);

private:
    void Sep();
    std::string out_;
    size_t count_ = 0;
};

}  // namespace bix::localservice
