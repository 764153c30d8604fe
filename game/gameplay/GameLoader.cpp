/*
 * Starts the chosen game when a game scene opens. Start publishes the loader, hides the top bar at
 * once and runs GOGO, which reads the stored id, sets the camera colour and creates the game and
 * perhaps its slides. If the game's prefab does not exist, it returns to a menu scene instead. In
 * the event scene the loader stays active until its request has been answered; otherwise it
 * switches itself off straight away.
 */
#include "game/gameplay/GameLoader.h"

#include "core/backend/DataService.h"
#include "core/catalogue/BixGame.h"
#include "core/startup/SceneNames.h"
#include "game/gameplay/GameRules.h"
#include "game/gameplay/GameServices.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Prefs.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"

namespace bix {

void GameLoader::Start() {
    _gl = Ref<GameLoader>(this);
    GameServices::TopBarOut(true);
    GOGO();
}

void GameLoader::GOGO() {
    int stored = Prefs::GetInt("gameID", 0);
    // The sign only affects the log line below: a stored -7 loads game 7 and logs "True".
    tha_game = GameRules::LaunchGameId(stored);
    gameIndex = -1;
    if (BixGame* record = GameServices::FindGame(tha_game)) {
        Log("El valor del fondo alternativo es " + std::string(stored < 0 ? "True" : "False"));
        // Game 12 in the event scene takes the loader's own colour instead of the one in its
        // record. Without a record the camera colour is left alone and gameIndex stays -1.
        Color c = tha_game == 12 && SceneManager::activeIndex() == kEventGameScene ? colorDeFondo
                                                                                   : record->BG_color;
        GameServices::CameraColor(c.r, c.g, c.b, c.a);
        gameIndex = 0;
    }
    const std::string path = "Games/" + std::to_string(tha_game);
    if (Prefabs::Exists(path)) {
        if (GameObject* g = Prefabs::Instantiate(path)) current_game = Ref<GameObject>(g);
    } else {
        // Nothing to play: back where the player came from rather than an empty scene with no way out.
        LogError("No hay juego " + path);
        const bool event = SceneManager::activeIndex() == kEventGameScene;
        Time::set_timeScale(1);
        Prefs::SetInt("MENU", 2);
        Prefs::SetInt("MenuGoTo", event ? 4 : 3);
        SceneManager::LoadScene(GameServices::Tutorial() ? kTutorialMenuScene : kMenuScene);
        gameObject().SetActive(false);
        // Leaving here skips the slides and the event request, and keeps the REPLAY key as it was.
        return;
    }
    const std::string intro = "Intro/" + std::to_string(tha_game);
    slides_ = false;
    if (Prefs::GetInt("REPLAY", 0) <= 0 && Prefabs::Exists(intro)) {
        if (GameObject* s = Prefabs::Instantiate(intro)) {
            s->name = "Intro";  // the game's root already carries the id
            s->SetActive(true);
            slides_ = true;
        }
    }
    // The game waits inactive while slides are up, so whatever ends the slides has to activate
    // current_game.
    if (current_game) current_game->SetActive(!slides_);
    // Cleared after use, so a replay skips the slides for one launch only.
    Prefs::SetInt("REPLAY", 0);
    if (SceneManager::activeIndex() == kEventGameScene)
        StartCoroutine(ActualizarEvento());
    else
        gameObject().SetActive(false);
}

Routine GameLoader::ActualizarEvento() {
    {
        // StoredText is used because these keys may hold either a number or text.
        HttpFields form = {{"id", GameServices::PlayerId()},
                           {"evento", GameServices::StoredText("idToreno")},
                           {"tipo", GameServices::StoredText("tipo")},
                           {"pos", "0"},
                           {"activo", "1"},
                           {"exp", "0"},
                           {"zanuis", "0"},
                           {"intentos", std::to_string(Prefs::GetInt("intentos"))}};
        // The reply is not read: the attempt has begun either way.
        co_await DataService::Post("/Events/update", form, *this);
    }
    gameObject().SetActive(false);
}

const MethodTable& GameLoader::Methods() const {
    static const MethodTable table = MethodTable::Of<GameLoader>({});
    return table;
}

}  // namespace bix
