#pragma once
#include <string>

namespace bix {

// Where the data service and the game backend are: the URLs in the settings, or, for "embedded",
// the local stand-in started in this process with its database in the data folder.
class ServiceUrls {
public:
    static std::string DataService();
    static std::string Backend();
    // The base URL a setting names; empty (and logged) when the embedded stand-in cannot start.
    static std::string Resolve(const std::string& setting);
};

}  // namespace bix
