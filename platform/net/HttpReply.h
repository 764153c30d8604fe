#pragma once
#include <string>

namespace bix {

// What came back. error is empty only when the server answered with a status below 400; an HTTP
// error keeps the body in text as well, for callers (like the backend client) that read it anyway.
struct HttpReply {
    long status = 0;  // 0: no answer at all
    std::string text;
    std::string error;
    bool timedOut = false;

    bool ok() const { return error.empty(); }
    bool answered() const { return status != 0; }
};

}  // namespace bix
