/*
 * Turns the C++ values a caller passes as parameters into one of the five kinds a statement can
 * bind: null, 64-bit integer, double, text or bytes.
 */
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

namespace bix {

struct SqlBlob {
    std::vector<uint8_t> bytes;
};

// One bound parameter. Values always travel as parameters, never spliced into statement text.
class SqlValue {
public:
    using Storage = std::variant<std::monostate, int64_t, double, std::string, SqlBlob>;

    SqlValue() = default;
    SqlValue(std::nullptr_t) {}
    SqlValue(std::nullopt_t) {}
    SqlValue(bool v) : v_(int64_t{v ? 1 : 0}) {}
    // Takes the integer types other than bool, which has its own constructor storing 1 or 0.
    template <class I, std::enable_if_t<std::is_integral_v<I> && !std::is_same_v<I, bool>, int> = 0>
    SqlValue(I v) : v_(static_cast<int64_t>(v)) {}
    SqlValue(float v) : v_(static_cast<double>(v)) {}
    SqlValue(double v) : v_(v) {}
    // std::string cannot be built from a null pointer, so "" fills in until the body makes the
    // value null.
    SqlValue(const char* v) : v_(std::string(v ? v : "")) {
        if (!v) v_ = std::monostate{};
    }
    SqlValue(std::string_view v) : v_(std::string(v)) {}
    SqlValue(std::string v) : v_(std::move(v)) {}
    SqlValue(SqlBlob v) : v_(std::move(v)) {}
    // An empty optional leaves v_ at its default, which is null.
    template <class T>
    SqlValue(const std::optional<T>& v) {
        if (v) *this = SqlValue(*v);
    }

    const Storage& storage() const { return v_; }
    bool isNull() const { return std::holds_alternative<std::monostate>(v_); }

private:
    Storage v_;
};

}  // namespace bix
