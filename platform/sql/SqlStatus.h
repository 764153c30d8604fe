#pragma once
#include <optional>
#include <string>
#include <utility>

namespace bix {

// The outcome of a database call, by value: ok, or the engine's code and message.
class SqlStatus {
public:
    SqlStatus() = default;
    static SqlStatus Ok() { return {}; }
    static SqlStatus Fail(int code, std::string message) {
        SqlStatus s;
        s.code_ = code == 0 ? -1 : code;
        s.message_ = std::move(message);
        return s;
    }
    bool ok() const { return code_ == 0; }
    explicit operator bool() const { return ok(); }
    int code() const { return code_; }
    const std::string& message() const { return message_; }
    // The file is damaged or is no database at all (not busy, not newer, not full).
    bool damaged() const { return (code_ & 0xff) == 11 || (code_ & 0xff) == 26; }

private:
    int code_ = 0;  // 0 ok; otherwise the SQLite result code (-1 for errors of our own)
    std::string message_;
};

// A value or the status that explains why there is none.
template <class T>
class SqlResult {
public:
    SqlResult(T value) : value_(std::move(value)) {}
    SqlResult(SqlStatus failure) : status_(std::move(failure)) {
        if (status_.ok()) status_ = SqlStatus::Fail(-1, "no value");
    }
    bool ok() const { return value_.has_value(); }
    explicit operator bool() const { return ok(); }
    const SqlStatus& status() const { return status_; }
    const std::string& error() const { return status_.message(); }
    T& value() & { return *value_; }
    const T& value() const& { return *value_; }
    T&& value() && { return std::move(*value_); }
    T& operator*() & { return *value_; }
    const T& operator*() const& { return *value_; }
    T* operator->() { return &*value_; }
    const T* operator->() const { return &*value_; }

private:
    std::optional<T> value_;
    SqlStatus status_;
};

}  // namespace bix
