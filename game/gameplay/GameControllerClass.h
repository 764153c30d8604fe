#pragma once
#include <array>
#include <string>
#include <vector>

#include "game/gameplay/GameResult.h"
#include "game/gameplay/GameRules.h"
#include "game/gameplay/LevelClass.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace bix {

class GameObject;
class ToiSaveControllerScript;
struct BixGame;

// What a game's template sets on its controller, read from the game's data file.
struct GameSetup {
    int GameID = 0;
    std::string GameName;
    std::string intPrin = "NULL", intPrin2 = "NULL", intSec = "NULL", intSec2 = "NULL";
    bool inDev = false;
    LevelGrowth growth;
    float deltaPunto = 1;
    float tiempoRestante = GameRules::kStartTime;
    std::array<int, 5> zanui_ranks = {1, 15, 30, 45, 60};
    int lvl_to_sound_speedup = 10;
    float pitch_add = 0.01f;
    float pitch_max = 1.05f;
    std::string music;  // the game's music, a path under resources/
};

// The base of every mini-game: level table, demo level, score, clock, pause hooks and the end of the game.
class GameControllerClass : public Component {
public:
    static inline Ref<GameControllerClass> _game;

    int GameID = 0;
    std::string GameName;
    std::string intPrin = "NULL", intPrin2 = "NULL", intSec = "NULL", intSec2 = "NULL";
    bool inDev = false;
    int proAciertosNecesarios = 0;
    float proTiempoAcierto = 0;
    float proTiempoError = 0;
    float minProAcierto = 0;
    float minProError = 0;
    int nivel = 0;
    int aciertos = 0;
    int aciertos_totales = 0;
    float deltaPunto = 0;
    float tiempoRestante = GameRules::kStartTime;
    bool iniciar = false;
    bool lvlIncrease = false;
    Ref<ToiSaveControllerScript> TOI;
    Ref<GameObject> BG;
    std::string BG_sound;
    int lvl_to_sound_speedup = 10;
    float pitch_add = 0.01f;
    float pitch_max = 1.05f;
    bool torneo = false;
    int zanui_rank1 = 1, zanui_rank2 = 15, zanui_rank3 = 30, zanui_rank4 = 45, zanui_rank5 = 60;

    void Apply(const GameSetup& s);

    void AddNivel(int aciertos_necesarios, float tiempo_acierto, float tiempo_error);
    bool Acierto();
    void Error();
    void SetData() { Parametros(); }
    void CallTimeBar();
    void Init();               // SetData, then the clock from level 1 on
    void PrepararEscenario();  // the clock from level 1 on
    virtual void OnPause() {}
    virtual void OnUnpause() {}

    void FinPartida();

    // The row in use, with the growth past the table applied.
    int HitsNeeded() const;
    float SecondsPerHit() const;
    float SecondsPerError() const;
    int rowInUse() const { return nvl; }
    int levelsPastTable() const { return lvl; }
    bool ended() const { return fin; }
    // The finished game's result; empty until the game ends.
    const GameResult& result() const { return result_; }
    int zanuisWon() const { return result_.reward; }
    int precisionWon() const { return result_.precision; }
    float speedWon() const { return result_.speed; }

    void Awake() override;
    void Update() override;  // the clock step; a game with its own Update calls this one
    void OnApplicationPause(bool paused) override;
    void OnDestroy() override;
    const MethodTable& Methods() const override;

protected:
    std::vector<LevelClass> L_Niveles;
    bool guardado = false;
    void Parametros();
    void ClockStep();

    // The game backend's answers arrive after the game has gone: they only log.
    static void PlayFabController_OnActualizarNumPartidas(bool correcto, const std::string& msg);
    static void PlayFabController_OnActualizaRanking(bool correcto, const std::string& msg);

private:
    LevelGrowth Growth() const;
    GameResult Result() const;
    static void AddToStatistics(BixGame* record, GameResult& r);
    void CountPlayOnBackend(const GameResult& r);
    bool UploadAllowed(std::string& why) const;

    int nvl = 0;
    int lvl = 0;
    float puntuacion = 0;
    int soft_closes = -2;
    bool fin = false;
    GameResult result_;
};

}  // namespace bix
