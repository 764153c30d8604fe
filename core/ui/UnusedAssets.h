#pragma once

namespace bix {

// Frees the drawings nothing shows any more, as screens do when a big piece of UI goes away.
class UnusedAssets {
public:
    static void Release();
};

}  // namespace bix
