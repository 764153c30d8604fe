#pragma once
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/sql/SqlStatus.h"
#include "platform/sql/SqlValue.h"

struct sqlite3;
struct sqlite3_stmt;

namespace bix {

class Statement;

// The current row of a running statement, read by column index or name.
class Row {
public:
    explicit Row(const Statement& s) : s_(&s) {}
    int columnCount() const;
    std::string columnName(int col) const;
    int columnIndex(std::string_view name) const;  // -1 when there is no such column
    bool IsNull(int col) const;

    int64_t Int64(int col) const;
    double Double(int col) const;
    std::string Text(int col) const;  // null reads as ""
    SqlBlob Blob(int col) const;

    // Typed read; std::optional<T> reads null as nullopt.
    template <class T>
    T Get(int col) const {
        if constexpr (IsOptional<T>::value) {
            if (IsNull(col)) return std::nullopt;
            return Get<typename T::value_type>(col);
        } else if constexpr (std::is_same_v<T, bool>) {
            return Int64(col) != 0;
        } else if constexpr (std::is_integral_v<T>) {
            return static_cast<T>(Int64(col));
        } else if constexpr (std::is_floating_point_v<T>) {
            return static_cast<T>(Double(col));
        } else if constexpr (std::is_same_v<T, std::string>) {
            return Text(col);
        } else {
            static_assert(std::is_same_v<T, SqlBlob>, "unsupported column type");
            return Blob(col);
        }
    }
    template <class T>
    T Get(std::string_view column) const {
        return Get<T>(columnIndex(column));
    }

private:
    template <class T>
    struct IsOptional : std::false_type {};
    template <class T>
    struct IsOptional<std::optional<T>> : std::true_type {};
    bool Valid(int col) const;
    const Statement* s_;
};

// A prepared statement. Parameters are positional ("?", 1-based) and always bound, never spliced.
class Statement {
public:
    Statement() = default;
    Statement(Statement&& o) noexcept
        : db_(std::exchange(o.db_, nullptr)), st_(std::exchange(o.st_, nullptr)) {}
    Statement& operator=(Statement&& o) noexcept;
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    ~Statement();

    static SqlResult<Statement> Prepare(sqlite3* db, std::string_view sql);

    SqlStatus Bind(int index, const SqlValue& v);
    SqlStatus BindAll(std::initializer_list<SqlValue> values) {
        return BindAll(values.begin(), values.size());
    }
    SqlStatus BindAll(const std::vector<SqlValue>& values) { return BindAll(values.data(), values.size()); }
    int parameterCount() const;

    // One step: true with a row ready, false when the statement has finished.
    SqlResult<bool> Step();
    SqlStatus Reset();  // rewinds and clears the bindings, ready to run again
    Row row() const { return Row(*this); }

    // Runs to completion; rows are skipped.
    SqlStatus Run();

    // Maps every row through fn(const Row&) -> R.
    template <class R, class F>
    SqlResult<std::vector<R>> Collect(F&& fn) {
        std::vector<R> out;
        for (;;) {
            auto more = Step();
            if (!more) return more.status();
            if (!*more) break;
            out.push_back(fn(row()));
        }
        return out;
    }

    sqlite3_stmt* handle() const { return st_; }
    std::string sql() const;

private:
    Statement(sqlite3* db, sqlite3_stmt* st) : db_(db), st_(st) {}
    SqlStatus BindAll(const SqlValue* values, size_t n);
    SqlStatus Error(int rc) const;
    sqlite3* db_ = nullptr;
    sqlite3_stmt* st_ = nullptr;
};

}  // namespace bix
