// Compares two screenshots pixel for pixel: prints how many pixels differ and by how much at most,
// and exits 0 only when the pictures are identical (bench/compare-screens runs it on each pair).
#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <cstdlib>

namespace {
// Converts whatever format the file has to ARGB8888, so that main can compare pixels as 32-bit
// words. Returns null when loading or converting fails; the caller frees the surface.
SDL_Surface* Load(const char* path) {
    SDL_Surface* raw = IMG_Load(path);
    if (!raw) return nullptr;
    SDL_Surface* s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(raw);
    return s;
}
}  // namespace

// Exit codes: 0 for identical pictures, 1 for a difference in size or pixels, 2 for wrong
// arguments or an unreadable picture.
int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: bix_screen_diff A.png B.png\n");
        return 2;
    }
    SDL_Surface* a = Load(argv[1]);
    SDL_Surface* b = Load(argv[2]);
    if (!a || !b) {
        std::fprintf(stderr, "bix_screen_diff: cannot read %s\n", !a ? argv[1] : argv[2]);
        return 2;
    }
    if (a->w != b->w || a->h != b->h) {
        std::printf("%s: sizes differ (%dx%d, %dx%d)\n", argv[2], a->w, a->h, b->w, b->h);
        return 1;
    }
    long differing = 0;
    int worst = 0;
    for (int y = 0; y < a->h; ++y) {
        // Rows are found by pitch, in bytes, because a row may be padded beyond its width and the
        // two surfaces need not share a pitch.
        auto* pa = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(a->pixels) + y * a->pitch);
        auto* pb = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(b->pixels) + y * b->pitch);
        for (int x = 0; x < a->w; ++x) {
            if (pa[x] == pb[x]) continue;
            ++differing;
            // Channels are compared one by one, alpha included, so 0xFF102030 against 0xFF122030
            // gives 2.
            for (int shift = 0; shift < 32; shift += 8) {
                int d = std::abs(static_cast<int>((pa[x] >> shift) & 0xFF) -
                                 static_cast<int>((pb[x] >> shift) & 0xFF));
                if (d > worst) worst = d;
            }
        }
    }
    std::printf("%s: %ld of %d pixels differ, by %d at most\n", argv[2], differing, a->w * a->h, worst);
    SDL_FreeSurface(a);
    SDL_FreeSurface(b);
    return differing == 0 ? 0 : 1;
}
