#pragma once
#include <unistd.h>

#include <filesystem>
#include <string>

#include "platform/core/Paths.h"

namespace bix::test {

// Points the data folder at a fresh directory for one test and restores it afterwards.
class TempDataDir {
public:
    explicit TempDataDir(const std::string& tag) : old_(Paths::Data()) {
        static int n = 0;
        dir_ = std::filesystem::temp_directory_path() /
               ("bix-" + tag + "-" + std::to_string(::getpid()) + "-" + std::to_string(n++));
        std::filesystem::remove_all(dir_);
        Paths::SetData(dir_.string());
    }
    ~TempDataDir() {
        Paths::SetData(old_);
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }
    std::string File(const std::string& name) const { return (dir_ / name).string(); }
    const std::filesystem::path& dir() const { return dir_; }

private:
    std::string old_;
    std::filesystem::path dir_;
};

}  // namespace bix::test
