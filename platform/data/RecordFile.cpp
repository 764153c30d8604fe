/*
 * Wraps a payload in a checked header and unwraps it again. Write limits the size, Encode builds
 * the whole file in memory and AtomicFile stores it. Read loads the file, limits its size and
 * hands the bytes to Decode, which tests the magic, version, length and checksum in that order and
 * copies the payload out only when all of them hold.
 */
#include "platform/data/RecordFile.h"

#include <array>

#include "platform/core/AtomicFile.h"

namespace bix {
namespace {

// Least significant byte first, whatever the machine's own order: 0x01020304 is stored as 04 03 02
// 01.
void PutU32(std::string& out, uint32_t v) {
    for (int i = 0; i < 4; ++i) out += static_cast<char>((v >> (8 * i)) & 0xFF);
}
uint32_t GetU32(std::string_view in, size_t at) {
    uint32_t v = 0;
    // Going through unsigned char keeps a byte of 0x80 or more from sign-extending into the higher
    // bits.
    for (int i = 0; i < 4; ++i) v |= static_cast<uint32_t>(static_cast<unsigned char>(in[at + i])) << (8 * i);
    return v;
}

}  // namespace

uint32_t RecordFile::Crc32(std::string_view bytes) {
    // Built once, on the first call. Each entry holds the result of eight shift steps for one byte
    // value, so the loop below needs one lookup per byte.
    static const auto table = [] {
        std::array<uint32_t, 256> t{};
        for (uint32_t i = 0; i < 256; ++i) {
            uint32_t c = i;
            for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[i] = c;
        }
        return t;
    }();
    uint32_t crc = 0xFFFFFFFFu;
    for (unsigned char b : bytes) crc = table[(crc ^ b) & 0xFF] ^ (crc >> 8);
    return crc ^ 0xFFFFFFFFu;
}

std::string RecordFile::Encode(uint32_t version, std::string_view payload) {
    std::string out = "BIXR";
    PutU32(out, version);
    PutU32(out, static_cast<uint32_t>(payload.size()));
    PutU32(out, Crc32(payload));
    out.append(payload);
    return out;
}

bool RecordFile::Write(const std::string& path, uint32_t version, std::string_view payload,
                       std::string* error) {
    if (payload.size() > kMaxPayload) {
        if (error) *error = "record too large for " + path;
        return false;
    }
    return AtomicFile::Write(path, Encode(version, payload), error);
}

RecordFile::Result RecordFile::Decode(std::string_view bytes, uint32_t maxVersion) {
    Result r;
    if (bytes.size() < kHeaderSize) {
        // A short input that matches the start of the magic counts as cut off: "BIX" gives
        // "truncated header", "ABC" gives "not a record file".
        r.error = bytes.substr(0, 4) == std::string_view("BIXR").substr(0, std::min<size_t>(4, bytes.size()))
                      ? "truncated header"
                      : "not a record file";
        return r;
    }
    if (bytes.substr(0, 4) != "BIXR") {
        r.error = "not a record file";
        return r;
    }
    uint32_t version = GetU32(bytes, 4), length = GetU32(bytes, 8), crc = GetU32(bytes, 12);
    if (version > maxVersion) {
        r.error = "record version " + std::to_string(version) + " is newer than this build reads";
        return r;
    }
    size_t have = bytes.size() - kHeaderSize;
    // The stored length must match exactly. A 20-byte file holds 4 payload bytes, so a length of
    // 10 reports "truncated: 4 of 10 bytes" and a length of 3 reports trailing bytes.
    if (length > have) {
        r.error = "truncated: " + std::to_string(have) + " of " + std::to_string(length) + " bytes";
        return r;
    }
    if (length < have) {
        r.error = "trailing bytes after the record";
        return r;
    }
    std::string_view payload = bytes.substr(kHeaderSize);
    if (Crc32(payload) != crc) {
        r.error = "checksum mismatch";
        return r;
    }
    r.contents = Contents{version, std::string(payload)};
    return r;
}

RecordFile::Result RecordFile::Read(const std::string& path, uint32_t maxVersion) {
    auto bytes = AtomicFile::Read(path);
    if (!bytes) {
        Result r;
        r.missing = true;
        r.error = "missing";
        return r;
    }
    if (bytes->size() > kMaxPayload + kHeaderSize) {
        Result r;
        r.error = "file too large";
        return r;
    }
    return Decode(*bytes, maxVersion);
}

}  // namespace bix
