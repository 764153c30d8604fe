// bix-localservice: the data-service and game-backend stand-ins as a standalone server.
#include <cstdio>

int main() {
    std::fprintf(stderr, "bix-localservice: not built yet\n");
    return 1;
}
