#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace bix {

// Small binary files in the data folder. Layout: "BIXR", the record's version (u32), the payload's
// length (u32) and its CRC-32 (u32), all little-endian, then the payload. Written atomically; a
// truncated, foreign or damaged file is an error by value, never a crash or a half-read record.
class RecordFile {
public:
    struct Contents {
        uint32_t version = 0;
        std::string payload;
    };
    struct Result {
        std::optional<Contents> contents;
        std::string error;  // empty when read, "missing" when there is no file
        bool missing = false;
        explicit operator bool() const { return contents.has_value(); }
    };

    static bool Write(const std::string& path, uint32_t version, std::string_view payload,
                      std::string* error = nullptr);
    static Result Read(const std::string& path, uint32_t maxVersion = UINT32_MAX);
    static Result Decode(std::string_view bytes, uint32_t maxVersion = UINT32_MAX);
    static std::string Encode(uint32_t version, std::string_view payload);
    static uint32_t Crc32(std::string_view bytes);

    static constexpr size_t kHeaderSize = 16;
    static constexpr size_t kMaxPayload = 16u << 20;
};

}  // namespace bix
