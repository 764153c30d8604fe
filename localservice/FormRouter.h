#pragma once
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "localservice/FormFields.h"

namespace bix::localservice {

// Data-service paths to their handlers. A handler returns the comma reply; the empty text is the
// service's failure reply (the client treats it as "Error en el servidor").
class FormRouter {
public:
    using Handler = std::function<std::string(const FormFields&)>;
    void Add(std::string path, Handler handler) { routes_[std::move(path)] = std::move(handler); }
    const Handler* Find(std::string_view path) const {
        auto it = routes_.find(path);
        return it == routes_.end() ? nullptr : &it->second;
    }
    std::vector<std::string> paths() const {
        std::vector<std::string> out;
        for (const auto& [p, h] : routes_) out.push_back(p);
        return out;
    }

private:
    std::map<std::string, Handler, std::less<>> routes_;
};

}  // namespace bix::localservice
