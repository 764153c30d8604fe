#pragma once
#include <string>

namespace bix {

// One finished game. The game's controller builds it once at the end and hands it, as it is, to the
// score screen, the statistics (the catalogue record's totals and best) and the upload.
struct GameResult {
    int game = 0;        // catalogue id
    std::string name;    // the game's title
    bool event = false;  // played in the event scene
    int score = 0;       // right answers once the clock ran: the score shown, and what a best is measured in
    int hits = 0;        // right answers as the upload counts them
    float points = 0;    // each hit weighted by its level, as the upload sends them
    int errors = 0;
    int level = 0;        // the level reached
    float time = 0;       // seconds played
    float speed = 0;      // seconds per answer
    int precision = 0;    // percent of right answers
    int reward = 0;       // zanuis by the reward ladder, before the score screen's grant; 0 in an event
    bool record = false;  // a new best for this game (never in an event)
};

}  // namespace bix
