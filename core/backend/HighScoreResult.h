#pragma once

namespace bix {

// A game's best score as the backend keeps it; -1 when there is none or it could not be read.
struct HighScoreResult {
    int highScore = -1;
    int gameId = 0;
};

}  // namespace bix
