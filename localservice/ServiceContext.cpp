#include "localservice/ServiceContext.h"

#include <chrono>

namespace bix::localservice {

double ServiceContext::Now() const {
    if (options_.clock) return options_.clock();
    using namespace std::chrono;
    return duration<double>(system_clock::now().time_since_epoch()).count();
}

}  // namespace bix::localservice
