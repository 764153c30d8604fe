#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/backend/Inventario.h"
#include "core/catalogue/BixGame.h"
#include "core/profile/AvatarItem.h"
#include "core/profile/EstadoRegistroPF.h"
#include "core/profile/LivesRule.h"
#include "core/profile/ProfileRemote.h"
#include "core/profile/ProfileSetup.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"

namespace bix {

// The player profile: identity, lives, shield, bean, zanuis, experience and level, the look with its
// wardrobe stock, the games catalogue, the modal lock and the start-up status. Lives on the
// persistent object "Vore" for the whole run; other screens read its fields and change the
// economy only through its rules.
class Bix : public Component {
public:
    static inline Ref<Bix> _bix;
    // Setting naming the test account whose plays are kept out of analytics (empty: none).
    static constexpr std::string_view kExcludedAccount = "excluded-account";

    explicit Bix(ProfileSetup setup = {});
    ~Bix() override;

    EstadoRegistroPF estadoRegistroPF = EstadoRegistroPF::no_registrado;
    Inventario inventarioActual;
    bool reset = false;
    bool tuto = false;
    std::string version = "version 1";
    std::string status = "not_init";
    std::vector<BixGame> tha_games;
    int game_of_the_day = 0;
    int popup_block = 0;
    int vidas = 0;
    float next_vida = 0;  // seconds until every life is back; 0 exactly when they are
    int zanuis = 0;
    float shield = 0;
    int habichuela_value = -1;
    float habichuela_time = -1;
    int level = 0;
    int exp = 0;
    int lvl_up_exp = 0;
    int used_exp = 0;
    int idbix = 0;
    std::string alias_name;
    bool registered = false;
    int max = 3;
    Ref<GameObject> PopWar;
    int av_color_cuerpo = 0;
    int av_color_mancha1 = 0;
    int av_color_mancha2 = 0;
    int av_pelo = 0;
    int av_ropa = 0;
    int av_cabeza = 0;
    int av_disfraz = 0;
    int av_accesorio = 0;
    int av_isla = 0;
    std::vector<AvatarItem> stock_color_cuerpo, stock_color_mancha1, stock_color_mancha2, stock_pelo,
        stock_ropa, stock_cabeza, stock_disfraz, stock_accesorio, stock_isla;
    int items_owned = 0;
    int items_total = 0;
    bool items_loaded = false;
    unsigned items_counted = 0;  // bit per inventory list counted into the two counts since they were zeroed
    bool popActivado = false;
    std::vector<int> percentiles;
    float recharge_time = 1800;
    bool vib = false;
    int init_steps = 0;
    int init_steps_no = 0;
    bool facebook = false;
    int valorar = 3;
    bool mostrar_pop_xmas = true;
    bool randomizedGamesSortingOrder = false;

    // Whether this run has read the experience from the server. Until it has, gains wait in
    // exp_pendiente and nothing is posted, so a failed read never overwrites the server's total.
    bool exp_leida = false;
    int exp_pendiente = 0;

    // Getters.
    int get_id() const { return idbix; }
    int get_max() const { return max; }
    int get_vidas() const { return vidas; }
    float get_next_vida() const { return next_vida; }
    int get_zanuis() const { return zanuis; }
    float get_shield() const { return shield; }
    int get_exp() const { return exp; }
    int get_level() const { return level; }
    int get_habichuela() const { return habichuela_value; }
    float get_habichuela_time() const { return habichuela_time; }
    bool get_register() const { return registered; }
    bool get_exist() const { return idbix > 0; }
    // Seconds until the next single life (the top bar's countdown); 0 with full lives.
    float get_next_life() const;

    // Lives.
    void one_down();
    // The lives and their countdown read again from the stored lives deadline.
    void ReloadLives();
    void one_up();
    void SetLifes(int n);
    bool CanPlay();
    std::string GameHit();

    // Shield, currency, experience.
    void add_shield(float s);
    void add_Spinbix_reward(const std::string& tipo, float s, int zanuis);
    void add_zanuis(int n);
    void add_zanuis(int z, int e);
    void set_zanuis(int n);
    void add_exp(int n);
    void set_level();
    void set_level_1();
    void empty_exp();
    void Set_Exp(int v);
    void GetSetExp(const std::string& tipo);

    // Bean.
    void set_habichuela(int v);
    void DeleteHabichuela();
    void UpdateHabichuela();

    // Catalogue.
    std::string get_game_name(int id) const;
    void UpdateGameData(int id);
    void RandomizeGamesSortingOrder();

    // Percentiles.
    int get_percentil(int i) const;
    int get_percentil(std::string_view code) const;
    std::string get_most_developed() const;
    std::string get_worst_developed() const;
    static int intel_to_num(std::string_view code);

    // Identity.
    void register_id(int id, const std::string& alias, const std::string& shield);
    void unregister() { idbix = -1; }
    void reset_id() { idbix = -1; }
    void set_register();

    // Look and wardrobe.
    void ActualizarAvatar();
    void GetSpinBixItem(int tipo, int idx, int zanuis, const std::string& producto);
    // What the data service granted on its own (a gift, a bean's prize, a redeemed code), applied here
    // without asking it again: an item owned in its stock list, mirrored and counted once (false when it
    // was owned already or is not in the list); shield seconds added.
    bool OwnGrantedItem(int tipo, int idx);
    void AddGrantedShield(float seconds);
    void ComprobarMonedero();

    // The one-second step.
    void Step();

    // Start-up and resume.
    void Awake() override;
    void OnDestroy() override;
    void Init();
    void LoadData();
    void OnApplicationPause(bool paused) override;
    void OnSceneLoaded(int buildIndex);
    void PlayFabController_OnCheckRegistroPlayFab(bool exito, const std::string& msg);
    // Re-enables the dock's squares and brings the top bar back in.
    void ActivarCollidersMenuInferior();
    Routine LanzarActivacionColliders();  // the same, two seconds after the menu scene loads

    // Where the synchronisation reports back.
    enum class InitStep { Other, Inventory };
    static constexpr int kInventoryCategories = 9;
    static constexpr unsigned kAllInventoryLists = (1u << kInventoryCategories) - 1;
    // The two wardrobe counts are whole: every list is in (they arrive one by one after the menu shows).
    bool ItemsKnown() const { return items_loaded || items_counted == kAllInventoryLists; }
    void CountInitStep(InitStep kind = InitStep::Other);  // one start-up reply in
    void CompleteInitSteps();                             // the first data: the count is complete
    void Logro16_retroactive();                           // items owned into achievement 16, once per run
    void OnExpRead(int total);                            // the server's experience total
    void MarkExpUnread();                                 // the boot splash: -1 until the read arrives
    void RestartStep();                                   // cancel the pending calls and run the step now

    // The profile's requests; never null once awake.
    ProfileRemote* remote() const { return remote_.get(); }
    void set_remote(std::unique_ptr<ProfileRemote> r) { remote_ = std::move(r); }

    LivesRule livesRule() const { return LivesRule(max, recharge_time); }
    std::vector<AvatarItem>* StockByProduct(std::string_view producto);

    // Start-up steps: games not in development + achievements with id >= 0 + 12.
    static int CountInitStepsNo(const std::vector<BixGame>& games, int loadableLogros);

    const MethodTable& Methods() const override;

private:
    void ApplyLives(const Lives& l, float anchor);  // fields, deadline and stored count
    bool FailedStart() const;                       // a start-up reply failed during the boot
    void PostExpSet();
    std::unique_ptr<ProfileRemote> remote_;
    Subscription sceneLoaded_;
    int inventoryReplies_ = 0;
};

}  // namespace bix
