/*
 * Runs one play of a mini-game from setup to result. Awake creates the TOI recorder and sets the
 * starting level; Acierto and Error then turn each answer into changes of score, level and
 * remaining time, using the table row that Parametros has picked. Update runs the clock down while
 * iniciar is set. FinPartida freezes the result, passes it to the statistics, score screen,
 * backend and recorder, and destroys the root object.
 */
#include "game/gameplay/GameControllerClass.h"

#include "core/catalogue/BixGame.h"
#include "core/profile/TutorialProgress.h"
#include "core/startup/SceneNames.h"
#include "game/gameplay/GameServices.h"
#include "game/gameplay/NScoreScreen.h"
#include "game/gameplay/NTimeBar.h"
#include "game/gameplay/ToiSaveControllerScript.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Prefs.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"

namespace bix {

void GameControllerClass::Apply(const GameSetup& s) {
    GameID = s.GameID;
    GameName = s.GameName;
    intPrin = s.intPrin;
    intPrin2 = s.intPrin2;
    intSec = s.intSec;
    intSec2 = s.intSec2;
    inDev = s.inDev;
    proAciertosNecesarios = s.growth.proAciertosNecesarios;
    proTiempoAcierto = s.growth.proTiempoAcierto;
    proTiempoError = s.growth.proTiempoError;
    minProAcierto = s.growth.minProAcierto;
    deltaPunto = s.deltaPunto;
    tiempoRestante = s.tiempoRestante;
    zanui_rank1 = s.zanui_ranks[0];
    zanui_rank2 = s.zanui_ranks[1];
    zanui_rank3 = s.zanui_ranks[2];
    zanui_rank4 = s.zanui_ranks[3];
    zanui_rank5 = s.zanui_ranks[4];
    lvl_to_sound_speedup = s.lvl_to_sound_speedup;
    pitch_add = s.pitch_add;
    pitch_max = s.pitch_max;
    BG_sound = s.music;
}

void GameControllerClass::Awake() {
    _game = Ref<GameControllerClass>(this);
    torneo = SceneManager::activeIndex() == kEventGameScene;

    GameObject& rec = World::Get().Create("TOI");
    TOI = Ref<ToiSaveControllerScript>(rec.Add<ToiSaveControllerScript>());

    if (torneo) {
        // Events skip the demo level and start with the clock running; other plays start on level
        // 0 with the clock stopped.
        nivel = 1;
        iniciar = true;
        // Game 16 starts on level 0 even in an event, but its clock is already running.
        if (Prefs::GetInt("gameID") == 16) nivel = 0;
    } else {
        nivel = 0;
        iniciar = false;
    }
    if (deltaPunto <= 0) {
        deltaPunto = 1;
        puntuacion = 0;
    }
    // The recorder gets copies, so Apply must have run before Awake for this game's values to
    // reach it.
    TOI->nivel = nivel;
    TOI->idJuego = GameID;
    TOI->nombreJuego = GameName;
    // The loop goes through pointers, so the fields themselves are rewritten before they are
    // joined below.
    for (std::string* code : {&intPrin, &intPrin2, &intSec, &intSec2})
        if (*code == "Emo") *code = "Inter";
    TOI->principales = intPrin + "," + intPrin2;
    TOI->secundarias = intSec + "," + intSec2;
    fin = false;
    GameServices::SetMusicVolume(1);
}

void GameControllerClass::AddNivel(int aciertos_necesarios, float tiempo_acierto, float tiempo_error) {
    L_Niveles.push_back({aciertos_necesarios, tiempo_acierto, tiempo_error});
}

LevelGrowth GameControllerClass::Growth() const {
    return {proAciertosNecesarios, proTiempoAcierto, proTiempoError, minProAcierto};
}

void GameControllerClass::Parametros() {
    // nvl is the index into L_Niveles and lvl the number of levels past its end. Both are cached,
    // so this must run again whenever nivel changes or rows are added.
    RowInUse r = GameRules::Parametros(nivel, static_cast<int>(L_Niveles.size()));
    nvl = r.nvl;
    lvl = r.lvl;
}

int GameControllerClass::HitsNeeded() const {
    // With no rows, one hit finishes a level and the two time methods below give 0, so an empty
    // table is not indexed.
    if (L_Niveles.empty()) return 1;
    return GameRules::HitsNeeded(L_Niveles[nvl], Growth(), lvl);
}

float GameControllerClass::SecondsPerHit() const {
    if (L_Niveles.empty()) return 0;
    return GameRules::SecondsPerHit(L_Niveles[nvl], Growth(), lvl);
}

float GameControllerClass::SecondsPerError() const {
    if (L_Niveles.empty()) return 0;
    return GameRules::SecondsPerError(L_Niveles[nvl], Growth(), lvl);
}

// Counts a hit and returns whether it raised the level. While iniciar is off, a hit still moves
// the level on, but it adds no time and does not enter the final score or the recorder.
bool GameControllerClass::Acierto() {
    bool up = false;
    aciertos += 1;
    if (iniciar) {
        aciertos_totales += 1;
        if (TOI) {
            TOI->aciertos += 1;
            TOI->puntos += deltaPunto * static_cast<float>(TOI->nivel);
        }
    }
    puntuacion += deltaPunto * static_cast<float>(nivel);
    // Time is paid at the rate of the level the hit was made on, since nivel and the row change
    // only below.
    if (iniciar) tiempoRestante += SecondsPerHit();
    // When three hits are needed, the third one on level 2 moves the play to level 3 and sets the
    // count back to 0.
    if (aciertos >= HitsNeeded()) {
        lvlIncrease = GameRules::LevelIncrease(nivel);
        nivel += 1;
        aciertos = 0;
        if (TOI) TOI->nivel += 1;
        // An empty result leaves the music speed as it is.
        if (auto pitch = GameRules::MusicPitch(nivel, lvl_to_sound_speedup, pitch_add, pitch_max))
            GameServices::MusicSpeedUp(*pitch);
        Parametros();
        up = true;
    }
    if (NTimeBar::_bar) NTimeBar::_bar->PLUS_TIME();
    // Runs on each hit that leaves the level at 1 or more, and starts the clock after a play that
    // began on level 0. A gameID of 7 stores 1 under Tutorial7.
    if (nivel >= 1) {
        Prefs::SetInt("Tutorial" + std::to_string(Prefs::GetInt("gameID")), 1);
        iniciar = true;
    }
    return up;
}

void GameControllerClass::Error() {
    // Before the clock starts, a mistake costs nothing and gives only the shake.
    if (iniciar) {
        if (TOI) TOI->errores += 1;
        // The time may fall below zero here; the game does not end until a later ClockStep sees
        // it.
        tiempoRestante -= SecondsPerError();
        if (NTimeBar::_bar) NTimeBar::_bar->LESS_TIME();
        GameServices::Vibrate();
    }
    GameServices::Shake(0.02f, 0.19f);
}

void GameControllerClass::Init() {
    SetData();
    PrepararEscenario();
}

void GameControllerClass::PrepararEscenario() {
    if (nivel > 0) iniciar = true;
}

void GameControllerClass::CallTimeBar() {
    if (NTimeBar::_bar) NTimeBar::_bar->SlideIn();
}

void GameControllerClass::Update() {
    ClockStep();
}

void GameControllerClass::ClockStep() {
    if (!iniciar || fin) return;
    float dt = Time::deltaTime();
    // A frame of a second or more that would use up all the time left is skipped, so one long
    // stall does not end the game: with 2 s left, a 3 s frame is ignored but a 1.5 s frame counts.
    if (dt >= tiempoRestante && dt >= 1.0f) {
        Log("Found a hotfix! Sometimes deltaTime goes bananas, pls report me");
        return;
    }
    tiempoRestante -= dt;
    if (TOI) TOI->tiempo += dt;
    if (tiempoRestante <= 0) {
        iniciar = false;
        FinPartida();
    }
}

void GameControllerClass::OnApplicationPause(bool paused) {
    // The penalty falls on the return, not on leaving. soft_closes starts at -2, so the first
    // three returns pass -1, 0 and 1 to the penalty rule.
    if (paused || !iniciar) return;
    soft_closes += 1;
    tiempoRestante -= GameRules::AppPausePenalty(soft_closes);
}

GameResult GameControllerClass::Result() const {
    GameResult r;
    r.game = GameID;
    r.name = GameName;
    r.event = torneo;
    r.score = aciertos_totales;
    if (TOI) {
        r.hits = TOI->aciertos;
        r.points = TOI->puntos;
        r.errors = TOI->errores;
        r.level = TOI->nivel;
        r.time = TOI->tiempo;
    }
    // Precision and speed are derived from the fields above, so those must be filled first;
    // without TOI, errors and time keep their defaults.
    r.precision = GameRules::Precision(r.score, r.errors);
    r.speed = GameRules::Speed(r.time, r.score, r.errors);
    if (!torneo)
        r.reward = GameRules::RewardLadder(
            r.score, {zanui_rank1, zanui_rank2, zanui_rank3, zanui_rank4, zanui_rank5}, false);
    return r;
}

void GameControllerClass::FinPartida() {
    if (fin) return;  // the clock and a pause penalty can both reach zero in one frame
    tiempoRestante = 0;
    iniciar = false;
    guardado = true;
    result_ = Result();
    BixGame* record = GameServices::FindGame(GameID);
    // This may set the record flag in result_, so it comes before the score screen and the
    // recorder receive the result.
    AddToStatistics(record, result_);
    // Detached so that BG outlives the root object destroyed at the end; the score screen is given
    // it next.
    if (BG) BG->transform().SetParent(nullptr);
    Log("[FinPartida] zanuis = " + std::to_string(result_.reward));

    if (NScoreScreen::_score) NScoreScreen::_score->OnEnd(result_, BG.get(), record);
    CountPlayOnBackend(result_);
    // The tutorial's lives follow its own count of finished games, kept on the device.
    if (GameServices::Tutorial() && !torneo) TutorialProgress::CountGame();
    // A negative logro_id skips both achievements, the game's own and the count of finished games.
    if (record && record->logro_id >= 0 && !torneo) {
        GameServices::AddAchievement(record->logro_id, result_.score);
        GameServices::AddAchievement(10, 1);  // games finished
    }
    // OnDestroy discards TOI while fin is false, so this must be set before the root is destroyed.
    fin = true;

    if (TOI) TOI->Take(result_);
    if (torneo) {
        if (TOI) TOI->SaveTournament();
    } else {
        std::string why;
        // With no record or no TOI, UploadAllowed is not called and why stays empty in the log.
        if (!record || !TOI || !UploadAllowed(why)) {
            Log(why + "No TOI or Editor");
            if (TOI) Destroy(TOI->gameObject());
        } else {
            Log("TOI && go");
            TOI->PrepararInfo();
        }
        Prefs::SetInt("PartidasJugadas", Prefs::GetInt("PartidasJugadas") + 1);
    }
    Destroy(transform().root()->gameObject());
}

void GameControllerClass::OnDestroy() {
    // A play abandoned before its end has no result, so its recorder is discarded with it.
    if (!fin && TOI) {
        Log("Destruyo el toy en " + gameObject().Path());
        Destroy(TOI->gameObject());
    }
}

void GameControllerClass::AddToStatistics(BixGame* record, GameResult& r) {
    if (!record) return;
    // Totals grow with events too. Only a higher score is a record: with a highscore of 20,
    // another 20 changes nothing and 21 replaces it.
    record->aciertosTotales += r.score;
    record->erroresTotales += r.errors;
    record->tiempoTotal += r.time;
    // An event's score is not a best: it is measured against the event's own table.
    if (!r.event && r.score > record->highscore) {
        r.record = true;
        record->highscore = r.score;
    }
}

void GameControllerClass::CountPlayOnBackend(const GameResult& r) {
    // Static callbacks need no pointer to this object, which may be destroyed before they run.
    GameServices::CountPlay(r.game, r.score, &PlayFabController_OnActualizarNumPartidas,
                            &PlayFabController_OnActualizaRanking);
}

bool GameControllerClass::UploadAllowed(std::string& why) const {
    const std::string id = GameServices::PlayerId();
    // The text is built before the decision, so the caller can log it when the answer is no.
    why = "El toi es " + std::string(TOI ? TOI->gameObject().name : "null") + ". El valor dev es " +
          (inDev ? "True" : "False") + ". El id es " + id + ". ";
    return !inDev && !GameServices::IsExcludedAccount(id);
}

void GameControllerClass::PlayFabController_OnActualizarNumPartidas(bool correcto, const std::string& msg) {
    if (!correcto) LogError("ERROR: Error al enviar datos de partida a PlayFab:\n" + msg);
}

void GameControllerClass::PlayFabController_OnActualizaRanking(bool correcto, const std::string& msg) {
    if (correcto)
        Log("Rankings actualizados en Azure correctamente.");
    else
        LogError("ERROR: Error al actualizar los rankings de Azure:\n" + msg);
}

const MethodTable& GameControllerClass::Methods() const {
    static const MethodTable table = MethodTable::Of<GameControllerClass>({
        {"CallTimeBar", &GameControllerClass::CallTimeBar},
        {"SetData", &GameControllerClass::SetData},
        {"Init", &GameControllerClass::Init},
        {"PrepararEscenario", &GameControllerClass::PrepararEscenario},
    });
    return table;
}

}  // namespace bix
