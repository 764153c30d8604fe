// Replays a fuzz target's corpus and a few thousand mutations of it when libFuzzer is not available,
// so every build still runs each parser over hostile input.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

// Gathers inputs from the files and folders named as arguments into memory, then passes each to
// the linked target unchanged and as 2000 mutants. The target keeps its own state between calls,
// so a result can depend on the inputs before it. A target reports failure by ending the process,
// not by its return value, which is ignored here.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

int main(int argc, char** argv) {
    std::vector<std::string> corpus;
    for (int i = 1; i < argc; ++i) {
        std::filesystem::path p(argv[i]);
        std::error_code ec;
        // The error code overload turns a missing path into false, so it is skipped without
        // throwing.
        if (std::filesystem::is_directory(p, ec)) {
            for (auto& e : std::filesystem::directory_iterator(p, ec))
                if (e.is_regular_file()) {
                    std::ifstream in(e.path(), std::ios::binary);
                    corpus.emplace_back(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
                }
        } else if (std::filesystem::is_regular_file(p, ec)) {
            std::ifstream in(p, std::ios::binary);
            corpus.emplace_back(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        }
    }
    // An empty input guarantees a run even without arguments: one file plus this gives 2 * 2001 =
    // 4002 runs.
    corpus.emplace_back();
    // The fixed seed repeats the same mutations for the same corpus order.
    std::mt19937 rng(12345);
    size_t runs = 0;
    for (const auto& seed : corpus) {
        LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(seed.data()), seed.size());
        ++runs;
        for (int m = 0; m < 2000; ++m) {
            std::string s = seed;
            int edits = 1 + static_cast<int>(rng() % 8);
            for (int e = 0; e < edits; ++e) {
                unsigned op = rng() % 4;
                // With 3 bytes pos is 0 to 3; at 3 an insert appends, while overwrite and erase
                // fall through to duplicating a tail.
                size_t pos = s.empty() ? 0 : rng() % (s.size() + 1);
                if (op == 0 && !s.empty() && pos < s.size())
                    s[pos] = static_cast<char>(rng());
                else if (op == 1)
                    s.insert(pos, 1, static_cast<char>(rng()));
                else if (op == 2 && pos < s.size())
                    s.erase(pos, 1 + rng() % 4);
                else if (!s.empty())
                    s += s.substr(rng() % s.size());
                // Tail copies can double the length on each edit, so growth is capped here;
                // unmutated seeds keep their full size.
                if (s.size() > 4096) s.resize(4096);
            }
            LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(s.data()), s.size());
            ++runs;
        }
    }
    std::printf("fuzz driver: %zu inputs, no crash\n", runs);
    return 0;
}
