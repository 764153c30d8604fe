// bix-faultproxy --upstream URL [--disarmed yes] [--rule PREFIX=FAULT[xN][+S]]...: the fault proxy on its
// own, between a scenario's game and its stand-in. FAULT is 500, garbage, hang or lose; xN limits it
// to N matching requests, +S lets the first S through; the longest matching prefix decides. Disarmed,
// it lets everything through until something asks for /__faultproxy/arm. Prints the address it listens on and
// runs until SIGINT or SIGTERM.
#include <signal.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "faultproxy/FaultProxy.h"

int main(int argc, char** argv) {
    using bix::test::FaultProxy;
    std::string upstream;
    FaultProxy proxy;
    struct Rule {
        std::string prefix;
        FaultProxy::Fault fault;
        int times;
        int skip;
    };
    std::vector<Rule> rules;
    for (int i = 1; i + 1 < argc; i += 2) {
        std::string name = argv[i], value = argv[i + 1];
        if (name == "--upstream") {
            upstream = value;
        } else if (name == "--disarmed") {
            proxy.Arm(value != "yes");
        } else if (name == "--rule") {
            size_t eq = value.find('=');
            if (eq == std::string::npos) continue;
            std::string fault = value.substr(eq + 1);
            int times = -1, skip = 0;
            if (size_t plus = fault.find('+'); plus != std::string::npos) {
                skip = std::atoi(fault.c_str() + plus + 1);
                fault = fault.substr(0, plus);
            }
            if (size_t x = fault.find('x'); x != std::string::npos) {
                times = std::atoi(fault.c_str() + x + 1);
                fault = fault.substr(0, x);
            }
            rules.push_back({value.substr(0, eq), FaultProxy::Parse(fault), times, skip});
        }
    }
    if (upstream.empty()) {
        std::fprintf(stderr, "usage: bix-faultproxy --upstream URL [--rule PREFIX=FAULT[xN]]...\n");
        return 2;
    }
    sigset_t stop;
    sigemptyset(&stop);
    sigaddset(&stop, SIGINT);
    sigaddset(&stop, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stop, nullptr);  // the server's threads inherit the mask
    if (!proxy.Start(upstream)) {
        std::fprintf(stderr, "bix-faultproxy: cannot listen\n");
        return 1;
    }
    for (const Rule& r : rules) proxy.Set(r.prefix, r.fault, r.times, r.skip);
    std::printf("bix-faultproxy: listening on %s\n", proxy.baseUrl().c_str());
    std::fflush(stdout);
    int sig = 0;
    sigwait(&stop, &sig);
    proxy.Stop();
    return 0;
}
