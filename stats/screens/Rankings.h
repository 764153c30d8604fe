#pragma once
// The per-game rankings tab: the games by the player's rank, and a game's all-time top ten with shared
// places, the player's own row and other players' mascots. It reads this visit's summaries from the
// hub and never asks the service itself.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace bix {

class GameObject;
class Label;
class Sprite;
class RankingList;
class Rankings;
struct BixGame;

class BtnGameRanking : public Component {
public:
    int game_id = 0;
    Ref<Sprite> game_icon;
    Ref<Label> game_title, position_label, highscore_label;
    Ref<Rankings> owner;
    void OPEN();
};

class Rankings : public Component {
public:
    static constexpr const char* kButtonPrefab = "Stats/RankGameRow";
    static constexpr float kRowSpacing = 132;

    Ref<GameObject> grid;  // the game buttons' parent
    Ref<GameObject> gameList, tha_loading, tha_ranking, error;
    Ref<GameObject> head;  // the chosen game's header, shown with its ranking
    Ref<Sprite> game_icon;
    Ref<Label> game_title, position_label, highscore_label;
    Ref<RankingList> rows;
    std::vector<Ref<BtnGameRanking>> L_Clones;
    int game_id = -1;  // the game shown, -1 on the list
    bool friends = false;
    std::string my_position;

    // The order of the list: ranked games by position (best first), then the unranked ones, each
    // group in catalogue order.
    static std::vector<int> Order(const std::vector<BixGame>& games);

    void OnEnable() override;
    void Update() override;
    void LoadRanking(int id);
    void GoBack();
    void Retry();
    void GoSocialRanking();

private:
    void Build();
    void Relabel();
    void Draw();
    uint64_t seen_ = UINT64_MAX;
    bool drawn_ = false;
};

class StatsProfile : public Component {
public:
    Ref<Label> p_name, p_lvl, p_exp, fav_game, emotion, time, games, precision, trophies, items, beans;
    Ref<GameObject> p_avatar;  // carries the mascot's rig
    Ref<Sprite> emo_svg;
    std::vector<std::string> emo_ico;  // sad, happy, angry, relaxed, tired, energetic
    Ref<GameObject> LOAD, CONTENT, error, noMood;
    bool init = false;

    void OnEnable() override;
    void GetProfile();
    void Retry();
    void GoSocial();

private:
    void Refresh();
    void Ask();
    bool asking_ = false;
};

}  // namespace bix
