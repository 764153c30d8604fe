#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace bix {

// Builds a record payload: little-endian integers, IEEE reals, strings with a u32 length.
class RecordWriter {
public:
    RecordWriter& U8(uint8_t v);
    RecordWriter& Bool(bool v) { return U8(v ? 1 : 0); }
    RecordWriter& U32(uint32_t v);
    RecordWriter& I32(int32_t v) { return U32(static_cast<uint32_t>(v)); }
    RecordWriter& I64(int64_t v);
    RecordWriter& F64(double v);
    RecordWriter& Str(std::string_view v);
    const std::string& bytes() const { return out_; }

private:
    std::string out_;
};

// Reads a payload back. Every read checks the bounds; after the first failure ok() is false and the
// remaining reads give zero values, so a caller reads its fields and checks once at the end.
// It views the bytes: keep them alive while reading.
class RecordReader {
public:
    explicit RecordReader(std::string_view bytes) : in_(bytes) {}
    uint8_t U8();
    bool Bool() { return U8() != 0; }
    uint32_t U32();
    int32_t I32() { return static_cast<int32_t>(U32()); }
    int64_t I64();
    double F64();
    std::string Str(size_t maxLength = 1u << 20);
    bool ok() const { return ok_; }
    bool atEnd() const { return pos_ == in_.size(); }

private:
    bool Take(size_t n);
    std::string_view in_;
    size_t pos_ = 0;
    bool ok_ = true;
};

}  // namespace bix
