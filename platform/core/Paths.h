#pragma once
#include <string>

namespace bix {

// The folders the game reads and writes.
class Paths {
public:
    static const std::string& Data();       // preferences, database, record files
    static const std::string& Cache();      // temporary files (screenshots to share)
    static const std::string& Resources();  // read-only data loaded by path
    static std::string Resource(const std::string& relative) { return Resources() + "/" + relative; }
    static void SetData(const std::string& dir);
    static void SetResources(const std::string& dir);
};

}  // namespace bix
