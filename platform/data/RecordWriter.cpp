/*
 * Packs values into a byte string and reads them back. Nothing in the bytes marks a field's type,
 * so a reader must make the same sequence of calls as the writer did. The reads depend on Take,
 * which checks the bytes left and keeps the failure flag set once a read has failed.
 */
#include "platform/data/RecordWriter.h"

#include <cstring>

namespace bix {

RecordWriter& RecordWriter::U8(uint8_t v) {
    out_ += static_cast<char>(v);
    return *this;
}
RecordWriter& RecordWriter::U32(uint32_t v) {
    for (int i = 0; i < 4; ++i) out_ += static_cast<char>((v >> (8 * i)) & 0xFF);
    return *this;
}
RecordWriter& RecordWriter::I64(int64_t v) {
    auto u = static_cast<uint64_t>(v);
    for (int i = 0; i < 8; ++i) out_ += static_cast<char>((u >> (8 * i)) & 0xFF);
    return *this;
}
RecordWriter& RecordWriter::F64(double v) {
    uint64_t u;
    // Copies the bit pattern unchanged, so the real travels as a 64-bit integer without rounding.
    std::memcpy(&u, &v, sizeof u);
    return I64(static_cast<int64_t>(u));
}
RecordWriter& RecordWriter::Str(std::string_view v) {
    U32(static_cast<uint32_t>(v.size()));
    out_.append(v);
    return *this;
}

bool RecordReader::Take(size_t n) {
    // pos_ never passes the end, so the subtraction cannot wrap, as pos_ + n could for a huge n.
    if (!ok_ || in_.size() - pos_ < n) {
        ok_ = false;
        return false;
    }
    return true;
}
uint8_t RecordReader::U8() {
    if (!Take(1)) return 0;
    return static_cast<uint8_t>(in_[pos_++]);
}
uint32_t RecordReader::U32() {
    if (!Take(4)) return 0;
    uint32_t v = 0;
    for (int i = 0; i < 4; ++i)
        v |= static_cast<uint32_t>(static_cast<unsigned char>(in_[pos_++])) << (8 * i);
    return v;
}
int64_t RecordReader::I64() {
    if (!Take(8)) return 0;
    uint64_t v = 0;
    for (int i = 0; i < 8; ++i)
        v |= static_cast<uint64_t>(static_cast<unsigned char>(in_[pos_++])) << (8 * i);
    return static_cast<int64_t>(v);
}
double RecordReader::F64() {
    auto u = static_cast<uint64_t>(I64());
    double d;
    std::memcpy(&d, &u, sizeof d);
    return ok_ ? d : 0.0;
}
std::string RecordReader::Str(size_t maxLength) {
    uint32_t n = U32();
    if (!ok_) return {};
    // The length comes from the data, so it is checked before anything is copied: with 5 bytes
    // left, a length of 9 fails.
    if (n > maxLength || !Take(n)) {
        ok_ = false;
        return {};
    }
    std::string s(in_.substr(pos_, n));
    pos_ += n;
    return s;
}

}  // namespace bix
