#pragma once
#include <string>
#include <vector>

#include "platform/core/Color.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

namespace bix {

// One games-catalogue entry: the game's fixed description and the player's running figures for it.
struct BixGame {
    std::string name;
    int id = 0;
    int aciertosUltima = 0;
    int aciertosTotales = 0;
    int erroresTotales = 0;
    float tiempoTotal = 0;
    int partidasTotales = 0;
    int highscore = 0;
    int best_errores = 0;
    float best_tiempo = 0;
    int global_highscore = 0;
    // The last ranking received; the eight arrays always have one length (absent until the first data).
    std::vector<std::string> top10_names;
    std::vector<int> top10_scores;
    std::vector<int> top10_av_color_cuerpo;
    std::vector<int> top10_av_color_mancha1;
    std::vector<int> top10_av_color_mancha2;
    std::vector<int> top10_av_pelo;
    std::vector<int> top10_av_cabeza;
    std::vector<int> top10_av_disfraz;
    int rank_pos = 0;
    std::string tag = "No tag";
    // IntelligenceCode values; "NULL" or empty leaves the slot empty.
    std::string PriIntel = "NULL";
    std::string PriIntel2 = "NULL";
    std::string SecIntel = "NULL";
    std::string SecIntel2 = "NULL";
    std::string SecIntel3 = "NULL";
    std::string SecIntel4 = "NULL";
    int capacidad1 = 0;
    int capacidad2 = 0;
    int capacidad3 = 0;
    std::string thumbnail;       // drawing path
    std::string mini_thumbnail;  // drawing path
    Color BG_color = Color::clear();
    Ref<GameObject> button;
    int sorting_order = 0;
    bool isNew = false;
    bool inDev = false;
    bool hidden = false;
    bool isUnlocked = false;
    int unlockLevel = 0;
    bool isFree = false;
    int logro_id = -1;

    // Replaces the eight ranking arrays together with n empty rows.
    void ResetTopTen(int n);
    size_t topTenSize() const { return top10_names.size(); }
};

}  // namespace bix
