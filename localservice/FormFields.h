#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace bix::localservice {

// The fields of one form post, in the order the client added them. A name may repeat (the login form
// carries "serial" twice); Get returns the first.
class FormFields {
public:
    using Field = std::pair<std::string, std::string>;

    FormFields() = default;
    explicit FormFields(std::vector<Field> fields) : fields_(std::move(fields)) {}

    // application/x-www-form-urlencoded text (also a query string). Nullopt for a malformed escape or
    // a body past the size limit, so a broken post gets the failure reply instead of a guess.
    static std::optional<FormFields> ParseUrlEncoded(std::string_view body);

    void Add(std::string name, std::string value) { fields_.emplace_back(std::move(name), std::move(value)); }
    bool Has(std::string_view name) const { return Find(name) != nullptr; }
    std::optional<std::string> Get(std::string_view name) const;
    std::optional<int64_t> Int(std::string_view name) const;  // strict decimal, fits in int64
    std::optional<double> Real(std::string_view name) const;  // "." as the decimal point, finite
    const std::vector<Field>& fields() const { return fields_; }
    size_t size() const { return fields_.size(); }

    static constexpr size_t kMaxBody = 64 * 1024;

private:
    const std::string* Find(std::string_view name) const;
    std::vector<Field> fields_;
};

// Locale-independent number reading shared by the form handlers.
std::optional<int64_t> ParseDecimal(std::string_view text);
std::optional<double> ParseReal(std::string_view text);

}  // namespace bix::localservice
