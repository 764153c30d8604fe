/*
 * Keeps a one-shot marker on disk across a restart: Write leaves three strings, Pending compares
 * them without touching the file, and Take consumes them.
 */
#include "accounts/login/PendingLink.h"

#include <filesystem>

#include "platform/core/Log.h"
#include "platform/core/Paths.h"
#include "platform/data/RecordFile.h"
#include "platform/data/RecordWriter.h"

namespace bix {

namespace {
constexpr const char* kType = "RegistroPFObject";
constexpr const char* kMember = "estadoRegistroPF";
constexpr const char* kValue = "registrando";
}  // namespace

std::string PendingLink::Path() {
    return Paths::Data() + "/auxData.dat";
}

bool PendingLink::Write() {
    RecordWriter w;
    w.Str(kType).Str(kMember).Str(kValue);
    std::string error;
    if (!RecordFile::Write(Path(), 1, w.bytes(), &error)) {
        LogError("No se ha podido escribir " + Path() + ": " + error);
        return false;
    }
    return true;
}

bool PendingLink::Pending() {
    auto read = RecordFile::Read(Path(), 1);
    if (!read) return false;
    RecordReader r(read.contents->payload);
    const std::string type = r.Str(64), member = r.Str(64), value = r.Str(64);
    // The strings must be read in the order Write puts them, and atEnd turns down a payload with
    // anything after the third.
    return r.ok() && r.atEnd() && type == kType && member == kMember && value == kValue;
}

bool PendingLink::Take() {
    if (!Pending()) return false;
    std::error_code ec;
    // remove gives false with ec clear when the file is already gone, hence both tests. A failed
    // deletion still returns true, and the marker stays for the next call.
    if (!std::filesystem::remove(Path(), ec) || ec)
        LogError("No se ha podido borrar el archivo " + Path() + ": " + (ec ? ec.message() : "no existe"));
    return true;
}

}  // namespace bix
