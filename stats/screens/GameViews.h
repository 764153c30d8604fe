#pragma once
// The games tab: one row per game with the player's standing in it, and the per-game pop-up.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "stats/screens/IntelViews.h"

namespace bix {

class GameObject;
class Label;
class Sprite;
class popstats_juego;

// One game's row: its standing as a growing bar, or the go-play marker while it has not been played.
class GameInfoBtn : public Component {
public:
    int id_target = 0;
    Ref<Label> game_name;
    Ref<Sprite> game_icon;
    Ref<GameObject> percentil_bar, go_play;
    GrowingBar bar;
    int percentil_val = 0;
    Ref<popstats_juego> info;  // the pop-up the row opens

    void SetAvailability(bool hasPlayed);
    void OPEN();
    void Update() override;
};

class StatsGameList : public Component {
public:
    static constexpr const char* kRowPrefab = "Stats/GameRow";
    Ref<GameObject> loading_brain, content;
    Ref<GameObject> grid;  // the rows' parent, a one-column grid
    Ref<popstats_juego> info;
    bool ini = false;
    std::vector<Ref<GameInfoBtn>> rows;

    void OnEnable() override;
    void Update() override;
    void init();

private:
    uint64_t seen_ = UINT64_MAX;
};

// Statistics pop-up 1: one game's figures from its record, with its intelligences, a way to its card
// and to play it.
class popstats_juego : public Component {
public:
    int target = 0;
    Ref<Label> title, description, highscore, last_game, reaction_speed, precision, time_played, times_played;
    Ref<Sprite> thumbnail;
    std::array<std::string, 7> intel_svgs;  // IconOrder
    Ref<Sprite> intel_1, intel_12;          // PriIntel2, PriIntel
    Ref<GameObject> notFound;               // shown instead of the figures for a game not in the catalogue
    Ref<GameObject> figures;
    Ref<GameObject> hideWhileCard;  // the games list, hidden while the card is open

    void OnEnable() override;
    void Update() override;
    void GoGame();
    void GoCard();
    void GoSocial();

private:
    void Fill();
    uint64_t seen_ = UINT64_MAX;
};

}  // namespace bix
