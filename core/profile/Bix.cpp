#include "core/profile/Bix.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "core/catalogue/GamesCatalogue.h"
#include "core/profile/AvatarCategory.h"
#include "core/profile/LevelTable.h"
#include "core/profile/NoticationController.h"
#include "core/profile/ProfileLinks.h"
#include "core/save/DeadlineText.h"
#include "core/save/OfflineSqlScript.h"
#include "core/save/TimeController.h"
#include "core/startup/GameOfTheDay.h"
#include "core/startup/OutTime.h"
#include "core/startup/SceneNames.h"
#include "core/ui/AudioController.h"
#include "core/ui/ScreenHooks.h"
#include "platform/anim/TweenPosition.h"
#include "platform/app/Settings.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Prefs.h"
#include "platform/core/Random.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/device/Device.h"
#include "platform/device/LocalNotifications.h"
#include "platform/input/TapArea.h"

namespace bix {
namespace {
// PercentileOrder and IconOrder of the intelligence codes.
constexpr std::string_view kPercentileOrder[] = {"Lin", "LM", "VS", "Mu", "Cin", "Nat", "Emo"};
constexpr std::string_view kIconOrder[] = {"Lin", "LM", "VS", "Nat", "Mu", "Cin", "Emo"};

int ActiveScene() {
    return SceneManager::activeIndex();
}

GameObject* ChildNamed(GameObject& parent, std::string_view name) {
    for (Transform* c : parent.transform().children())
        if (c->gameObject().name == name) return &c->gameObject();
    return nullptr;
}

// The first object of that name anywhere in the live tree, inactive ones included.
GameObject* FindAnywhere(GameObject& go, std::string_view name) {
    if (go.name == name) return &go;
    for (Transform* c : go.transform().children())
        if (GameObject* f = FindAnywhere(c->gameObject(), name)) return f;
    return nullptr;
}
GameObject* FindAnywhere(std::string_view name) {
    for (GameObject* root : World::Get().Roots())
        if (GameObject* f = FindAnywhere(*root, name)) return f;
    return nullptr;
}
}  // namespace

Bix::Bix(ProfileSetup setup)
    : reset(setup.reset),
      tha_games(std::move(setup.tha_games)),
      stock_color_cuerpo(std::move(setup.stock_color_cuerpo)),
      stock_pelo(std::move(setup.stock_pelo)),
      stock_ropa(std::move(setup.stock_ropa)),
      stock_cabeza(std::move(setup.stock_cabeza)),
      stock_disfraz(std::move(setup.stock_disfraz)),
      stock_accesorio(std::move(setup.stock_accesorio)),
      stock_isla(std::move(setup.stock_isla)),
      recharge_time(setup.recharge_time > 0 ? setup.recharge_time : 1800) {
    // Ready before any read: the stock lists can answer before the delayed Init runs (a fast service,
    // a slow start), and their counts and owned items must not be wiped or read from half-made lists.
    stock_color_mancha1.clear();
    stock_color_mancha2.clear();
    for (size_t i = 0; i < stock_color_cuerpo.size(); ++i) {
        AvatarItem& c = stock_color_cuerpo[i];
        c.idx = static_cast<int>(i);
        stock_color_mancha1.emplace_back(c.price, c.isNew, c.idx, c.isAvailable);
        stock_color_mancha2.emplace_back(c.price, c.isNew, c.idx, c.isAvailable);
    }
    if (!stock_color_mancha1.empty()) stock_color_mancha1[0].price = 3;
    if (!stock_color_mancha2.empty()) stock_color_mancha2[0].price = 3;
    for (auto* list :
         {&stock_pelo, &stock_ropa, &stock_cabeza, &stock_disfraz, &stock_accesorio, &stock_isla})
        for (size_t i = 0; i < list->size(); ++i) (*list)[i].idx = static_cast<int>(i);
}

Bix::~Bix() = default;

const MethodTable& Bix::Methods() const {
    static const auto table = MethodTable::Of<Bix>({{"Init", &Bix::Init}, {"Step", &Bix::Step}});
    return table;
}

// ---------------------------------------------------------------- lives

void Bix::ApplyLives(const Lives& l, float anchor) {
    vidas = l.vidas;
    next_vida = l.next_vida;
    auto write = [&] {
        if (auto* t = TimeController::_TimeController.get()) t->McFly("vidas", anchor);
        if (auto* save = OfflineSqlScript::_OfflineSave.get()) save->ActualizarTotalVidas(vidas);
    };
    // The count and its deadline are stored together, so a crash never leaves one without the other.
    if (auto* save = OfflineSqlScript::_OfflineSave.get())
        save->Together("vidas", write);
    else
        write();
}

void Bix::one_down() {
    Lives l{vidas, next_vida};
    float s = livesRule().OneDown(l);
    ApplyLives(l, s);
}

void Bix::one_up() {
    Lives l{vidas, next_vida};
    float s = livesRule().OneUp(l);
    ApplyLives(l, s);
}

void Bix::ReloadLives() {
    Lives l{vidas, next_vida};
    float remaining = 0;
    if (auto* t = TimeController::_TimeController.get()) remaining = t->SaberRestante("vidas");
    livesRule().FromRemaining(l, remaining);
    vidas = l.vidas;
    next_vida = l.next_vida;
}

void Bix::SetLifes(int n) {
    Lives l{vidas, next_vida};
    float s = livesRule().SetLifes(l, n);
    ApplyLives(l, s);
}

float Bix::get_next_life() const {
    return livesRule().ToNextLife(Lives{vidas, next_vida});
}

bool Bix::CanPlay() {
    if (level <= 0) {
        level = 1;
        exp = 1;
        set_level();
        Prefs::SetInt("NameSet", 1);
    }
    return shield > 0 || vidas > 0;
}

std::string Bix::GameHit() {
    int scene = ActiveScene();
    if (scene == kEventGameScene) return Prefs::GetInt("intentos", 0) >= 1 ? "intentos" : "Bloqueo";
    if (shield > 0) return "Escudo";
    if (vidas >= 1) {
        one_down();
        return "Vida";
    }
    return "Bloqueo";
}

// ---------------------------------------------------------------- shield, currency, experience

void Bix::add_shield(float s) {
    shield = std::max(0.0f, shield + s);
}

void Bix::add_Spinbix_reward(const std::string&, float s, int) {
    if (auto* t = TimeController::_TimeController.get()) t->McFly("escudos", s);
    remote_->ActualizarEscudo(s);
}

void Bix::add_zanuis(int n) {
    Log("Zanuis antes: " + std::to_string(zanuis));
    zanuis = std::max(0, zanuis + n);
    Log("Zanuis ahora: " + std::to_string(zanuis));
    if (n > 0) remote_->ActualizarMonedero();
    // The backend is asked for the full amount even when the local balance stopped at 0.
    remote_->AddZanuis(n);
}

void Bix::add_zanuis(int z, int e) {
    add_zanuis(z);
    add_exp(e);
}

void Bix::set_zanuis(int n) {
    Log("Zanuis antes: " + std::to_string(zanuis) + ", ahora: " + std::to_string(n));
    zanuis = n;
}

void Bix::PostExpSet() {
    if (!exp_leida) {
        Log("Experiencia aún no leída del servidor: no se envía");
        return;
    }
    remote_->CoExp("set");
}

void Bix::add_exp(int n) {
    exp += n;
    used_exp += n;
    if (!exp_leida) exp_pendiente += n;
    if (used_exp >= lvl_up_exp) {
        int before = level;
        set_level();
        // Past the last level the experience keeps growing; only a real rise is a level-up.
        if (level > before) {
            if (!tuto) Prefs::SetInt("lvlup_pop", level);
            if (level >= 2) remote_->Event("LevelUp", {{"Level", std::to_string(level)}});
        }
    }
    PostExpSet();
}

void Bix::set_level() {
    if (exp <= 0) exp = 0;
    LevelTable::Level l = LevelTable::ForExp(exp);
    level = l.level;
    lvl_up_exp = l.needed;
    used_exp = exp - l.start;
    max = std::clamp(LevelTable::MaxLives(level), 3, 5);
    Prefs::SetInt("max_vida", max);
    for (auto& g : tha_games)
        if (g.unlockLevel <= level) g.isUnlocked = true;
    PostExpSet();
}

void Bix::set_level_1() {
    level = 1;
    exp = 1;
    exp_leida = true;  // a deliberate total, not a gain waiting for the server's
    exp_pendiente = 0;
    set_level();
}

void Bix::empty_exp() {
    level = 0;
    exp = 0;
    exp_leida = true;
    exp_pendiente = 0;
    set_level();
    Prefs::SetInt("lvlup_pop", 0);
    PostExpSet();
}

void Bix::Set_Exp(int v) {
    exp = v;
}

void Bix::GetSetExp(const std::string& tipo) {
    if (tipo == "set")
        PostExpSet();
    else
        remote_->CoExp(tipo);
}

void Bix::OnExpRead(int total) {
    exp = total + exp_pendiente;
    exp_pendiente = 0;
    exp_leida = true;
    if (total <= 0) av_color_cuerpo = -1;  // no look yet
    set_level();
}

void Bix::MarkExpUnread() {
    exp = -1;
    exp_leida = false;
    exp_pendiente = 0;
}

// ---------------------------------------------------------------- bean

void Bix::set_habichuela(int v) {
    habichuela_value = v;
    habichuela_time = static_cast<float>(v) * 10800 + 10800;
    remote_->Event("Spin_bix", {{"Event", "Habichuela_adquirida"}});
    remote_->SpinBix(1);
}

void Bix::DeleteHabichuela() {
    habichuela_value = -1;
    habichuela_time = -1;
    remote_->SpinBix(2);
}

void Bix::UpdateHabichuela() {
    remote_->SpinBix(1);
}

// ---------------------------------------------------------------- catalogue

std::string Bix::get_game_name(int id) const {
    if (const BixGame* g = GamesCatalogue::Find(tha_games, id)) return g->name;
    return "No name found";
}

void Bix::UpdateGameData(int id) {
    for (size_t i = 0; i < tha_games.size(); ++i)
        if (tha_games[i].id == id) {
            remote_->GamesUserData(id, static_cast<int>(i));
            return;
        }
}

void Bix::RandomizeGamesSortingOrder() {
    if (randomizedGamesSortingOrder) return;
    randomizedGamesSortingOrder = true;
    int n = static_cast<int>(tha_games.size());
    for (auto& g : tha_games) {
        bool playable = g.isUnlocked || g.isFree;
        if (playable && g.isNew)
            g.sorting_order = n + 310;
        else if (playable)
            g.sorting_order = 300 + Random::Range(0, n);
        else
            g.sorting_order = Random::Range(0, n);
    }
}

// ---------------------------------------------------------------- percentiles

int Bix::get_percentil(int i) const {
    if (i < 0 || i >= static_cast<int>(percentiles.size())) return -1;
    return percentiles[static_cast<size_t>(i)];
}

int Bix::get_percentil(std::string_view code) const {
    for (int i = 0; i < 7; ++i)
        if (kPercentileOrder[i] == code) return get_percentil(i);
    return -1;
}

std::string Bix::get_most_developed() const {
    int best = -1, value = 0;
    for (int i = 0; i < static_cast<int>(percentiles.size()) && i < 7; ++i)
        if (percentiles[static_cast<size_t>(i)] > value) {
            value = percentiles[static_cast<size_t>(i)];
            best = i;
        }
    return best < 0 ? "VS" : std::string(kPercentileOrder[best]);
}

std::string Bix::get_worst_developed() const {
    int a = get_percentil(get_most_developed());
    int worst = -1, value = a;
    for (int i = 0; i < static_cast<int>(percentiles.size()) && i < 7; ++i) {
        int p = percentiles[static_cast<size_t>(i)];
        if (p >= 0 && p < value) {
            value = p;
            worst = i;
        }
    }
    return worst < 0 ? "VS" : std::string(kPercentileOrder[worst]);
}

int Bix::intel_to_num(std::string_view code) {
    for (int i = 0; i < 7; ++i)
        if (kIconOrder[i] == code) return i;
    return 0;
}

// ---------------------------------------------------------------- identity

void Bix::register_id(int id, const std::string& alias, const std::string& shield_text) {
    auto* save = OfflineSqlScript::_OfflineSave.get();
    if (idbix == -1) {
        idbix = id;
        alias_name = alias;
        if (save) save->GuardarData(id, alias, shield_text);
    } else if (id != idbix) {
        Log("ERROR - ATTEMPT TO REPLACE ID");
    } else {
        alias_name = alias;
        if (save) save->ActualizarData(id, alias, shield_text);
    }
}

void Bix::set_register() {
    registered = true;
    status = "init";
    Prefs::SetInt("registered", 1);
    Prefs::Save();
}

// ---------------------------------------------------------------- look and wardrobe

void Bix::ActualizarAvatar() {
    Avatar look;
    look.color_cuerpo = av_color_cuerpo;
    look.color_mancha1 = av_color_mancha1;
    look.color_mancha2 = av_color_mancha2;
    look.pelo = av_pelo;
    look.cara = av_cabeza;
    look.disfraz = av_disfraz;
    look.isla = av_isla;
    remote_->ActualizaAvatar(look);
    remote_->Server_UpdateAvatar();
}

void Bix::GetSpinBixItem(int tipo, int idx, int zanuis_, const std::string& producto) {
    LocalNotifications::Cancel(4);  // the bean's reminder: its prize is being taken now
    remote_->GetFreeItem(tipo, idx, zanuis_, producto);
}

bool Bix::OwnGrantedItem(int tipo, int idx) {
    // One way in for every item the service gave (a gift, a bean's prize, a code): owned in the stock
    // list the wardrobe reads, and mirrored and counted only the first time.
    std::vector<AvatarItem>* stock = AvatarCategory::Stock(*this, tipo);
    if (!stock) return false;
    auto it = std::find_if(stock->begin(), stock->end(), [&](const AvatarItem& i) { return i.idx == idx; });
    if (it == stock->end() || it->owned) return false;
    remote_->ItemGiven(tipo, idx, std::string(AvatarCategory::Product(tipo)));
    it->owned = true;
    return true;
}

void Bix::AddGrantedShield(float seconds) {
    if (seconds <= 0) return;
    add_shield(seconds);
    if (auto* t = TimeController::_TimeController.get()) t->McFly("escudos", seconds);
}

void Bix::ComprobarMonedero() {
    remote_->GetFirstData();
}

std::vector<AvatarItem>* Bix::StockByProduct(std::string_view producto) {
    const auto code = AvatarCategory::OfProduct(producto);
    return code ? AvatarCategory::Stock(*this, *code) : nullptr;
}

// ---------------------------------------------------------------- the step

void Bix::Step() {
    Lives l{vidas, next_vida};
    if (livesRule().Tick(l)) {
        ApplyLives(l, l.next_vida);
    } else {
        vidas = l.vidas;
        next_vida = l.next_vida;
    }
    shield = shield > 0 ? shield - 1 : 0;
    if (shield < 0) shield = 0;
    if (habichuela_value >= 0 && habichuela_time > 0) habichuela_time = std::max(0.0f, habichuela_time - 1);
    // Only the step itself: a pending "Init" (the first-start work) must survive an early reload.
    CancelInvoke("Step");
    Invoke("Step", 1);
}

void Bix::RestartStep() {
    CancelInvoke("Step");
    Step();
}

// ---------------------------------------------------------------- start-up

int Bix::CountInitStepsNo(const std::vector<BixGame>& games, int loadableLogros) {
    int playable = static_cast<int>(
        std::count_if(games.begin(), games.end(), [](const BixGame& g) { return !g.inDev; }));
    return playable + loadableLogros + 12;
}

void Bix::Awake() {
    popActivado = true;
    if (!ClaimSingleton(_bix)) return;
    DontDestroyOnLoad(gameObject());
    remote_ = ProfileRemote::Create(*this);
    // The save below reads the profile through this view while the profile lives.
    OfflineSqlScript::profile = {
        [this] { return get_max(); },
        [this] { return get_vidas(); },
        [this] { return get_id(); },
        [this] { LoadData(); },
        [this](const std::string& alias) { alias_name = alias; },
    };
    for (auto& g : tha_games) g.isUnlocked = false;
    sceneLoaded_ = SceneManager::sceneLoaded().Subscribe(this, [this](int index) { OnSceneLoaded(index); });
    Invoke("Init", 0.25f);
}

void Bix::OnDestroy() {
    if (_bix.get() == this) OfflineSqlScript::profile = {};
}

void Bix::Init() {
    // Without a save there is no telling a first start from a later one: nothing is wiped.
    if (auto* save = OfflineSqlScript::_OfflineSave.get(); save && reset && save->ShouldWipeOnFirstStart()) {
        save->BORRARDB();
        save->MarkFirstStartWiped();
    }
    init_steps = 0;
    idbix = -1;
    exp_leida = false;
    exp_pendiente = 0;
    // The capacity reached last time, so the lives rebuilt before the experience is read are not cut.
    max = std::clamp(Prefs::GetInt("max_vida", 3), 3, 5);
    const auto& loadable = ProfileLinks::Get().loadableLogros;
    init_steps_no = CountInitStepsNo(tha_games, loadable ? loadable() : 0);
    status = "not_init";
    percentiles.assign(7, -1);
    registered = Prefs::GetInt("registered", 0) > 0;
    if (!registered) Log("instancio el pop");

    // The audio service starts unmuted each run; these switch it to the stored settings.
    if (auto* audio = AudioController::_AudioControl.get()) {
        if (Prefs::GetInt("SFX", 1) <= 0) audio->Mute(1);
        if (Prefs::GetInt("Music", 1) <= 0) audio->Mute(0);
    }
    if (auto* n = GetComponent<NoticationController>()) n->set_go(Prefs::GetInt("Notifs", 1) > 0);
    vib = Prefs::GetInt("Vibration", 1) > 0;
    Device::SetQualityLevel(Prefs::GetInt("Quality", 1) <= 0 ? "Fastest" : "Fantastic");

    game_of_the_day = GameOfTheDay::DrawToday(static_cast<int>(tha_games.size()));
}

void Bix::LoadData() {
    auto* save = OfflineSqlScript::_OfflineSave.get();
    if (!save) {
        LogError("LoadData sin base de datos local");
        status = "servererror";
        return;
    }
    auto row = save->GetData();
    if (!row) {
        // An unreadable save is not a new player: starting over would orphan the account.
        status = "servererror";
        return;
    }
    if (!row->has_value()) {
        exp = 0;
        exp_leida = true;
        exp_pendiente = 0;
        status = "init";
        return;
    }
    if (status == "servererror") status = "not_init";  // a new load starts the steps again
    const OffUserClass& user = **row;
    idbix = user.idServer;
    alias_name = user.alias;
    OfflineSqlScript::RememberAccount(idbix, alias_name);
    Prefs::SetInt("NameSet", alias_name != "vacio" ? 1 : 0);
    std::string excluded = Settings::Get(kExcludedAccount);
    int excludedId = 0;
    auto [end, ec] = std::from_chars(excluded.data(), excluded.data() + excluded.size(), excludedId);
    if (!excluded.empty() && ec == std::errc() && end == excluded.data() + excluded.size() &&
        excludedId == idbix)
        remote_->set_alerts_off();

    remote_->GetFirstData();
    remote_->SpinBix(0);

    Lives l{vidas, next_vida};
    float remaining = 0;
    if (auto* t = TimeController::_TimeController.get()) remaining = t->SaberRestante("vidas");
    livesRule().FromRemaining(l, remaining);
    vidas = l.vidas;
    next_vida = l.next_vida;

    if (ActiveScene() == kTutorialMenuScene && Prefs::HasKey("tutoVidas")) {
        vidas = std::clamp(Prefs::GetInt("tutoVidas", vidas), 0, max);
        next_vida = 0;
    }
    Log("-------------------------\nVIDAS: " + std::to_string(vidas) + "\n------------------------");
    RestartStep();
}

void Bix::OnApplicationPause(bool paused) {
    if (paused) {
        if (ActiveScene() == kTutorialMenuScene) Prefs::SetInt("tutoVidas", vidas);
        Prefs::SetString("OutTime", OutTime::Format(Time::UtcNow()));
        Prefs::Save();
        return;
    }
    if (status != "init") return;
    Log("Volviendo a la app");
    auto away = OutTime::Away(Prefs::GetString("OutTime"), Time::UtcNow());
    // An unreadable leaving time is treated as a short absence: reload the data, keep the scene.
    if (away && OutTime::IsLongAbsence(*away)) {
        if (const auto& slideOut = ScreenHooks::Get().topBarSlideOut) slideOut();
        SceneManager::LoadScene(kBootScene);
    } else {
        LoadData();
    }
}

void Bix::OnSceneLoaded(int buildIndex) {
    if (_bix.get() != this || buildIndex != kMenuScene) return;
    GameObject* root = World::Get().Find("UI Root", true);
    if (root)
        if (GameObject* band = ChildNamed(*root, "BackBandPop")) PopWar = Ref<GameObject>(band);
    if (popActivado && remote_->CheckRegistroPlayFab()) Log("Comprobando registro en PlayFab");
    if (estadoRegistroPF == EstadoRegistroPF::reiniciando && root)
        if (GameObject* notice = ChildNamed(*root, "PopReinicioApp"); notice && !notice->activeSelf()) {
            estadoRegistroPF = EstadoRegistroPF::registrado;
            notice->SetActive(true);
        }
    // A step rather than a delayed call, so the profile's one-second step cannot cancel it.
    StartCoroutine(LanzarActivacionColliders());
}

void Bix::ActivarCollidersMenuInferior() {
    for (const char* square : {"Shop_square", "Stats_square", "Home_square", "Games_square", "Events_square"})
        if (GameObject* go = FindAnywhere(square))
            if (auto* tap = go->GetComponent<TapArea>()) tap->set_enabled(true);  // what the dock's taps hit
    if (const auto& showAll = ScreenHooks::Get().topBarShowAll) showAll();
}

Routine Bix::LanzarActivacionColliders() {
    co_await WaitForSeconds(2);
    ActivarCollidersMenuInferior();
}

void Bix::PlayFabController_OnCheckRegistroPlayFab(bool exito, const std::string&) {
    GameObject* prompt = PopWar.get();
    if (!prompt) return;
    // Only a player with an e-mail account is asked: the prompt leads to signing out and logging in
    // again, and an anonymous player who signed out would lose the account for good.
    if (exito && registered) {
        estadoRegistroPF = EstadoRegistroPF::no_registrado;
        prompt->SetActive(true);
    } else {
        prompt->SetActive(false);
        popActivado = false;
    }
}

void Bix::CountInitStep(InitStep kind) {
    init_steps += 1;
    // The owned-items count is final once each of the nine categories is in (a second read flying beside
    // the first answers some of them twice; a sync that marks no list counts replies).
    if (kind == InitStep::Inventory && ++inventoryReplies_ >= kInventoryCategories &&
        (items_counted == 0 || items_counted == kAllInventoryLists))
        Logro16_retroactive();
    if (init_steps >= init_steps_no && !FailedStart()) status = "init";
}

// During the boot a reply that failed is not undone by the ones that arrive after it: the start ends
// in the pop-up with retry rather than in the menu with an achievement or a wardrobe never read (whose
// next write would overwrite the service's progress). Later, in the menu, a counted reply that
// completes sets "init" again, so a failed refresh never blocks the loading screen of a game.
bool Bix::FailedStart() const {
    return status == "servererror" && ActiveScene() <= kBootScene;
}

void Bix::CompleteInitSteps() {
    init_steps = init_steps_no;
    if (!FailedStart()) status = "init";
}

void Bix::Logro16_retroactive() {
    if (items_loaded) return;
    items_loaded = true;
    if (const auto& counted = ProfileLinks::Get().itemsOwned) counted(items_owned);
    items_loaded = items_owned >= 0;  // an unknown count is read again next time
}

}  // namespace bix
