/*
 * Carries the player's profile between Bix and two stores: a data service reached by form posts,
 * and PlayFabController, whose answers arrive as events. Writes of the wallet, experience, look,
 * shield, bean and achievements queue in a WriteChannel and call released once answered, which
 * lets the next one go. Reads of those values wait for their channel, and the start-up read also
 * compares generations so that an older reply does not overwrite a newer local value. Start-up
 * goes from GetFirstData to ReadFirstData, which sends the achievement and inventory reads; their
 * replies count start-up steps or set status to "servererror".
 */
#include "core/backend/ProfileSync.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <memory>

#include "core/achievements/Logros.h"
#include "core/analytics/BixAlerts.h"
#include "core/backend/AchievementReply.h"
#include "core/backend/BeanReply.h"
#include "core/backend/CommaReply.h"
#include "core/backend/DataService.h"
#include "core/backend/ExpReply.h"
#include "core/backend/FirstDataReply.h"
#include "core/backend/GameSummaryReply.h"
#include "core/backend/InventoryReply.h"
#include "core/backend/Outbox.h"
#include "core/backend/PlayFabController.h"
#include "core/backend/PurchaseReply.h"
#include "core/profile/AvatarCategory.h"
#include "core/profile/Bix.h"
#include "core/startup/SceneNames.h"
#include "core/ui/TopUI.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Prefs.h"
#include "platform/core/SceneManager.h"

namespace bix {

namespace {
std::string Text(int v) {
    return std::to_string(v);
}

// Shortest en-US text that reads back as the same float ("3600", "0.5").
std::string Text(float v) {
    char buf[32];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v);
    // to_chars writes no terminating zero, so the string is cut at end rather than read from buf
    // alone.
    return ec == std::errc() ? std::string(buf, end) : "0";
}

// The nine look slots in AvatarLook order.
std::array<int*, AvatarCategory::kCount> LookSlots(Bix& b) {
    // The pointers lead into the profile itself: ReadFirstData writes the look through them and
    // Server_UpdateAvatar reads it through them. Both match slots to values purely by position, so
    // the order here is part of the service's format.
    std::array<int*, AvatarCategory::kCount> slots{};
    for (int c = 0; c < AvatarCategory::kCount; ++c)
        slots[static_cast<size_t>(c)] = AvatarCategory::Slot(b, c);
    return slots;
}

std::vector<AvatarItem>* Stock(Bix& b, int tipo) {
    return AvatarCategory::Stock(b, tipo);
}
}  // namespace

BIX_REGISTER_PROFILE_REMOTE(ProfileSync);

ProfileSync::ProfileSync(Bix& bix) : bix_(bix) {
    // The profile's backend writes only log their outcome; one handler each for the whole run, so
    // two calls in flight neither log twice nor lose a line.
    expLogged_ = PlayFabController::OnActualizarExpJugador.Subscribe(this, [](bool ok, std::string) {
        Log(std::string("Actualización de exp. Valor retornado = ") + (ok ? "True" : "False"));
    });
    // The event belongs to the controller class and not to one call, so this also logs the outcome
    // of grants sent by TransferDataToPlayFab, not just those of ItemGiven.
    grantLogged_ = PlayFabController::OnGrantItemsToUser.Subscribe(this, [](bool ok, std::string msg) {
        if (ok)
            Log("Objeto añadido con éxito.");
        else
            LogError("Error al añadir objeto al inventario: " + msg);
    });
}

ProfileSync::~ProfileSync() = default;

// Looked up afresh on each call and null when the profile's game object has no such component, so
// every caller checks the result before using it.
PlayFabController* ProfileSync::Backend() const {
    return bix_.gameObject().GetComponent<PlayFabController>();
}

HttpFields ProfileSync::User() const {
    return {{"idUser", Text(bix_.get_id())}};
}

void ProfileSync::Post(const std::string& path, HttpFields fields,
                       std::function<void(const std::string&)> done) {
    DataService::Post(path, fields, *this, std::move(done));
}

// Static and handed a Ref instead of using this, because the profile may be destroyed during the
// frame it waits; the step is then simply not counted.
Routine ProfileSync::CountStepNextFrame(Ref<Bix> bix) {
    co_await NextFrame{};
    if (Bix* b = bix.get()) b->CountInitStep();
}

// ---------------------------------------------------------------- first data

void ProfileSync::GetFirstData() {
    // The balance, look and shield read back must include every write already made, and the writes an
    // earlier run left waiting get their chance to land first.
    if (Outbox* box = Outbox::_outbox.get())
        box->Flush([life = lifeline(), this] {
            // The flush may finish after this object is gone. The captured lifeline outlives it
            // and tells, so this is only touched while alive is still true.
            if (life->alive) ReadFirstData();
        });
    else
        ReadFirstData();
}

// The three waits are nested so that the request leaves only after wallet, look and shield have
// each had their earlier writes answered. The generations are taken at that moment, just before
// sending, and compared one by one on arrival. If the wallet's was 5 on sending and is 6 on
// arrival, the balance in the reply is ignored while look and shield may still be taken.
void ProfileSync::ReadFirstData() {
    wallet_.WhenIdle([this] {
        look_.WhenIdle([this] {
            shield_.WhenIdle([this] {
                uint64_t w = wallet_.generation(), l = look_.generation(), s = shield_.generation();
                Post("/UserData/firstdata", User(), [this, w, l, s](const std::string& text) {
                    Log("Esto nos devuelve la primera consulta " + text);
                    auto reply = FirstDataReply::Parse(text);
                    // An unreadable reply stops here, before any profile value is changed and
                    // before the follow-up requests go out.
                    if (!reply) {
                        Log("Error en el servidor en 1");
                        bix_.status = "servererror";
                        return;
                    }
                    // A write made while the read flew is newer than what came back.
                    if (wallet_.generation() == w) bix_.zanuis = std::max(0, reply->zanuis);
                    // A balance still waiting to be sent is newer than the service's.
                    if (Outbox* box = Outbox::_outbox.get())
                        if (auto waiting = box->NewestField("monedero", "zanuis"))
                            if (auto z = CommaReply::ParseInt(*waiting)) bix_.zanuis = std::max(0, *z);
                    // A negative amount counts as none: -30 becomes 0. The same floor applies to
                    // the balance above.
                    if (shield_.generation() == s)
                        bix_.shield = static_cast<float>(std::max(0.0, reply->shield));
                    // The nine slots are replaced together or not at all, so a look changed during
                    // the read is never mixed with parts of the older one.
                    if (look_.generation() == l) {
                        auto slots = LookSlots(bix_);
                        for (size_t i = 0; i < slots.size(); ++i) *slots[i] = reply->look[i];
                    }
                    bix_.facebook = reply->facebook;

                    bix_.GetSetExp("get");
                    bix_.CompleteInitSteps();
                    // Entries with a negative id are skipped, so no request is sent for them. Each
                    // of the others gets its own request, and its reply counts one start-up step.
                    if (Logros* logros = Logros::_o.get())
                        for (const Logro& logro : logros->logros)
                            if (logro.id >= 0) GetLogro(logro.id);
                    bix_.percentiles.assign(7, -1);
                    bix_.StartCoroutine(CountStepNextFrame(Ref<Bix>(&bix_)));
                    // One request per wardrobe category, codes 0 to 8. The replies may come in any
                    // order, which is why Call_Inventario keeps track of the lists counted by
                    // category bit.
                    for (int tipo = 0; tipo < 9; ++tipo) Call_Inventario(tipo);
                    bix_.init_steps += 1;
                    if (TopUI* top = TopUI::_ui.get()) top->UpdateUI();
                    for (BixGame& g : bix_.tha_games) g.ResetTopTen(10);
                    bix_.RestartStep();
                });
            });
        });
    });
}

// ---------------------------------------------------------------- experience

void ProfileSync::CoExp(const std::string& tipo) {
    if (tipo == "set") {
        exp_.Submit([this](int, std::function<void()> released) {
            // Read inside the queued function and not when CoExp is called, so a total raised
            // while an earlier request was in flight goes out with its newest value.
            int total = bix_.exp;  // the latest total when the request leaves
            HttpFields form = User();
            form.emplace_back("pts", Text(total));
            form.emplace_back("tipo", "set");
            Post("/UserData/exp", std::move(form), [this, total, released](const std::string& text) {
                // Released before the reply is examined, so that a failed post also frees the
                // channel; otherwise later totals and waiting reads would be held up behind it.
                released();
                if (text.empty()) {
                    Log("Error en el servidor");
                    return;
                }
                // The game backend receives the total that was posted, not bix_.exp, which may
                // have grown since. It is only told once the data service has answered, and a
                // later total follows with its own request.
                if (PlayFabController* pf = Backend()) pf->SetPlayerExp(total);
            });
        });
        return;
    }
    // A read waits for the totals already written, and yields to any written while it flies.
    exp_.WhenIdle([this, tipo] {
        // Taken when the read leaves, after the waiting is over, so only totals written during the
        // flight make it differ.
        uint64_t before = exp_.generation();
        HttpFields form = User();
        form.emplace_back("pts", Text(bix_.exp));
        form.emplace_back("tipo", tipo);
        Post("/UserData/exp", std::move(form), [this, before](const std::string& text) {
            auto reply = ExpReply::Parse(text);
            if (!reply) {
                Log("Error en el servidor");
                // The start waits for this total: without it, the pop-up with retry rather than a
                // loading bar that never fills.
                if (!bix_.exp_leida) bix_.status = "servererror";
                return;
            }
            // Once the experience has been read, a reply that crossed a newer write is dropped.
            // The first read is applied even then, because the start cannot go on without it.
            if (bix_.exp_leida && exp_.generation() != before) return;
            bix_.OnExpRead(reply->exp);
        });
    });
}

// ---------------------------------------------------------------- wallet, shield

void ProfileSync::ActualizarMonedero() {
    wallet_.Submit([this](int, std::function<void()> released) {
        // The balance is picked up when this write's turn comes. If zanuis goes from 100 to 80 to
        // 70 while an earlier post is in flight, the next one carries 70.
        int balance = bix_.zanuis;
        Log("[ActulizarMonedero]: zanuis = " + Text(balance));
        HttpFields form = User();
        form.emplace_back("zanuis", Text(balance));
        // Kept until the service takes it: a balance post that fails now goes again later.
        Outbox::Send("monedero", "/UserData/actualizarMonedero",
                     DataService::WithDeviceFields(std::move(form)), *this,
                     [released](bool, const std::string&) { released(); });
    });
}

void ProfileSync::ActualizarEscudo(float tiempo) {
    // Unlike the balance, these seconds are an amount to add, so the form is completed now and
    // captured by value. Two calls of 60 and 30 must go out as two posts; reading a shared value
    // later would lose one of them.
    HttpFields form = User();
    form.emplace_back("escudo", Text(tiempo));
    form = DataService::WithDeviceFields(std::move(form));
    shield_.Submit([this, form](int, std::function<void()> released) {
        Post("/UserData/actualizarEscudo", form, [released](const std::string&) { released(); });
    });
}

// ---------------------------------------------------------------- game summary

void ProfileSync::GamesUserData(int idJuego, int pos) {
    HttpFields form = User();
    form.emplace_back("idJuego", Text(idJuego));
    // The record is not captured, only its id and the position it had, since a pointer into
    // tha_games would dangle if the list were rebuilt before the reply.
    Post("/UserData/resumenJuego", std::move(form), [this, idJuego, pos](const std::string& text) {
        auto reply = GameSummaryReply::Parse(text);
        if (!reply) {
            Log("Error en el servidor en juego: " + Text(idJuego));
            bix_.status = "servererror";
            return;
        }
        // The catalogue may have been rebuilt while the request flew: find the record again.
        auto& games = bix_.tha_games;
        // The range is tested before indexing, and the id must match as well: a position that is
        // still valid may now hold another game. If either test fails, the search by id below
        // takes over.
        BixGame* g = pos >= 0 && pos < static_cast<int>(games.size()) && games[pos].id == idJuego
                         ? &games[pos]
                         : nullptr;
        if (!g) {
            auto it =
                std::find_if(games.begin(), games.end(), [&](const BixGame& x) { return x.id == idJuego; });
            g = it != games.end() ? &*it : nullptr;
        }
        // A game that has left the catalogue is not an error: its figures are dropped, but the
        // step below is still counted, because its request was answered.
        if (g) {
            g->aciertosTotales = reply->aciertosTotales;
            g->erroresTotales = reply->erroresTotales;
            g->tiempoTotal = static_cast<float>(reply->tiempoTotal);
            g->highscore = reply->highscore;
            g->best_errores = reply->best_errores;
            g->best_tiempo = static_cast<float>(reply->best_tiempo);
            g->global_highscore = reply->global_highscore;
            // Cleared first, so that rows the reply does not fill do not keep names or scores from
            // an earlier read. A reply of four entries overwrites rows 0 to 3 and leaves the rest
            // reset.
            g->ResetTopTen(10);
            // The ranking is optional in the reply; without it the table stays reset and rank_pos
            // keeps its earlier value.
            if (reply->top10) {
                for (size_t j = 0; j < reply->top10->size(); ++j) {
                    const TopTenEntry& e = (*reply->top10)[j];
                    g->top10_scores[j] = e.score;
                    g->top10_names[j] = e.name;
                    g->top10_av_color_cuerpo[j] = e.av_color_cuerpo;
                    g->top10_av_color_mancha1[j] = e.av_color_mancha1;
                    g->top10_av_color_mancha2[j] = e.av_color_mancha2;
                    g->top10_av_pelo[j] = e.av_pelo;
                    g->top10_av_cabeza[j] = e.av_cabeza;
                    g->top10_av_disfraz[j] = e.av_disfraz;
                }
                g->rank_pos = reply->rank_pos;
            }
        }
        bix_.CountInitStep();
    });
}

// ---------------------------------------------------------------- achievements

void ProfileSync::GetLogro(int idLogro) {
    HttpFields form = User();
    form.emplace_back("idLogro", Text(idLogro));
    Post("/Logros/get", std::move(form), [this, idLogro](const std::string& text) {
        auto reply = AchievementReply::Parse(text);
        if (!reply) {
            Log("Error en el servidor en juego: " + Text(idLogro));
            bix_.status = "servererror";
            return;
        }
        // The achievement is looked up again by id when the reply arrives instead of being held by
        // pointer during the request. If it is not found, the answer still counts as a step.
        if (Logros* logros = Logros::_o.get())
            if (Logro* l = logros->Find(idLogro)) {
                l->interacciones = reply->interacciones;
                l->set_trophy_noup(reply->trophy);
            }
        bix_.CountInitStep();
    });
}

void ProfileSync::SetLogro(const Logro& l) {
    // Copied out now, because l is a reference that may change or vanish before the write's turn
    // comes. Each queued write thus sends the state at the time of its own call.
    int id = l.id, trophy = l.trophy, count = l.interacciones;
    // try_emplace creates the channel on an achievement's first write and returns the existing one
    // afterwards, so writes of one id queue behind each other while different ids do not wait. Map
    // nodes do not move, so adding ids leaves channels already in use where they are.
    logros_.try_emplace(id).first->second.Submit(
        [this, id, trophy, count](int, std::function<void()> released) {
            HttpFields form = User();
            form.emplace_back("idLogro", Text(id));
            form.emplace_back("guardados", Text(trophy));
            form.emplace_back("interacciones", Text(count));
            Post("/Logros/set", std::move(form), [released](const std::string&) { released(); });
        });
}

// ---------------------------------------------------------------- wardrobe

void ProfileSync::Call_Inventario(int tipo) {
    HttpFields form = User();
    form.emplace_back("tipo", Text(tipo));
    Post("/Bixstyle/iventario", std::move(form), [this, tipo](const std::string& text) {
        // No answer during the start is a failed start ("vacio" is the empty wardrobe); later the
        // stock simply stays as it was.
        if (text.empty() && SceneManager::activeIndex() == kBootScene) {
            Log("Error en el servidor en inventario: " + Text(tipo));
            bix_.status = "servererror";
            return;
        }
        InventoryReply reply = InventoryReply::Parse(text);
        std::vector<AvatarItem>* stock = Stock(bix_, tipo);
        // Each list counts once: a second start-up read flying beside the first would count it again.
        // A read that got no answer counts nothing, so the counter never shows its list as none owned.
        const unsigned bit = 1u << tipo;
        const bool count = !text.empty() && !bix_.items_loaded && !(bix_.items_counted & bit);
        if (count) bix_.items_counted |= bit;
        for (int p : reply.positions) {
            // Positions come from the service and are checked against the local list, so one
            // beyond the stock marks nothing. It still adds to items_owned when the list is being
            // counted.
            if (stock && p >= 0 && p < static_cast<int>(stock->size())) (*stock)[p].owned = true;
            if (count) bix_.items_owned += 1;
        }
        // This must follow the marking above, because an owned item counts even when it is no
        // longer available. With three available items and one unavailable but owned, the list
        // adds 4.
        if (stock && (count || (bix_.items_loaded && bix_.items_total <= 0)))
            bix_.items_total += static_cast<int>(std::count_if(
                stock->begin(), stock->end(), [](const AvatarItem& i) { return i.isAvailable || i.owned; }));
        bix_.CountInitStep(Bix::InitStep::Inventory);
    });
}

std::string ProfileSync::BackendItemText(const std::string& producto, int idx) {
    // Either an unknown product or a category without a prefix leads to the empty text. With the
    // prefix "cara_" and idx 4 the result is "cara_4;".
    const auto code = AvatarCategory::OfProduct(producto);
    const std::string_view prefix = code ? AvatarCategory::ItemPrefix(*code) : std::string_view{};
    return prefix.empty() ? std::string() : std::string(prefix) + Text(idx) + ";";
}

void ProfileSync::GetFreeItem(int tipo, int idx, int zanuis, const std::string& producto) {
    HttpFields form = User();
    form.emplace_back("tipo", Text(tipo));
    form.emplace_back("objeto", Text(idx));
    form.emplace_back("zanuis", Text(zanuis));
    Post("/Bixstyle/compravatar", std::move(form), [this, tipo, idx, producto](const std::string& text) {
        // Only a granted purchase leaves the switch and reaches ItemGiven; the other outcomes
        // return with stock and counters untouched.
        switch (ParsePurchaseReply(text)) {
            case PurchaseReply::Refused:
                return;
            case PurchaseReply::Failed:
                Log("Error en el servidor");
                return;
            case PurchaseReply::Granted:
                break;
        }
        ItemGiven(tipo, idx, producto);
    });
}

void ProfileSync::ItemGiven(int, int idx, const std::string& producto) {
    bool matched = false;
    if (std::vector<AvatarItem>* stock = bix_.StockByProduct(producto)) {
        // Matched on the item's own idx and not on its place in the list; the same idx then goes
        // into the backend's item text.
        auto it =
            std::find_if(stock->begin(), stock->end(), [&](const AvatarItem& i) { return i.idx == idx; });
        if (it != stock->end()) {
            it->owned = true;
            matched = true;
        }
    }
    std::string items = matched ? BackendItemText(producto, idx) : std::string();
    if (PlayFabController* pf = Backend()) pf->GrantItemsToUser(items);
    bix_.ActualizarAvatar();
    if (Logros* logros = Logros::_o.get()) logros->add_interacciones(16, 1);
    bix_.items_owned += 1;
}

void ProfileSync::Server_UpdateAvatar() {
    look_.Submit([this](int, std::function<void()> released) {
        std::string partes;
        // The slots are read when the write leaves, so several quick changes end in the latest
        // look. The nine values are joined in slot order with commas between them and none at the
        // end, as in "3,0,1,2,0,4,0,0,5".
        for (int* slot : LookSlots(bix_)) partes += (partes.empty() ? "" : ",") + Text(*slot);
        HttpFields form = User();
        form.emplace_back("partes", partes);
        Post("/Bixstyle/updateavatar", std::move(form), [released](const std::string&) { released(); });
    });
}

// ---------------------------------------------------------------- bean

void ProfileSync::SpinBix(int consulta) {
    // Any value but 0 is a write: its form is fixed at the call and queued, so writes go out in
    // the order made with the bean as it was then. Zero is a read, which waits for those writes
    // and builds its form only afterwards. Both send habichuela_value plus one, so a value of 4
    // goes out as "5".
    if (consulta != 0) {
        HttpFields form = {{"consulta", Text(consulta)},
                           {"user", Text(bix_.idbix)},
                           {"semilla", Text(bix_.habichuela_value + 1)}};
        bean_.Submit([this, form](int, std::function<void()> released) {
            Post("/Presents/cosecha", form, [released](const std::string&) { released(); });
        });
        return;
    }
    bean_.WhenIdle([this] {
        HttpFields form = {
            {"consulta", "0"}, {"user", Text(bix_.idbix)}, {"semilla", Text(bix_.habichuela_value + 1)}};
        Post("/Presents/cosecha", std::move(form), [this](const std::string& text) {
            // A bean announced with fields that do not read is kept as it was.
            if (auto bean = BeanReply::Parse(text)) {
                bix_.habichuela_time = static_cast<float>(bean->habichuela_time);
                bix_.habichuela_value = bean->habichuela_value;
            }
            // Counted whether or not a bean could be read, so a player without one does not hold
            // up the start.
            bix_.CountInitStep();
        });
    });
}

// ---------------------------------------------------------------- dormant requests

void ProfileSync::ActualizarEvento() {
    HttpFields form = {{"id", Text(bix_.idbix)},
                       {"evento", Prefs::GetString("idToreno")},
                       {"tipo", Prefs::GetString("tipo")},
                       {"pos", "0"},
                       {"activo", "1"},
                       {"exp", "0"},
                       {"zanuis", "0"},
                       {"intentos", Text(Prefs::GetInt("intentos"))}};
    // The answer is ignored, so neither success nor failure changes the profile.
    Post("/Events/update", std::move(form), [](const std::string&) {});
}

// ---------------------------------------------------------------- backend copy and reload

namespace {
// The backend item kinds and the stock list each names, in AvatarLook order.
struct Kind {
    const char* prefix;  // item id = prefix + position
    int tipo;            // AvatarCategory code
};
// Codes 4 and 7 have no entry, so items of those categories are neither copied to the backend nor
// marked from it. No prefix here begins another, so the first match in MarkOwned is the only
// possible one.
constexpr Kind kKinds[] = {{"colorC_", 0}, {"colorMI_", 1}, {"colorMD_", 2}, {"cabeza_", 3},
                           {"cara_", 5},   {"disfraz_", 6}, {"isla_", 8}};
constexpr const char* kTransferFlags[] = {"playfab_zanuis", "playfab_inventario", "playfab_exp",
                                          "playfab_avatar", "playfab_logros"};

// Marks as owned the item an id like "colorC_3" names; anything else is ignored.
void MarkOwned(Bix& b, const std::string& itemId) {
    for (const Kind& k : kKinds) {
        std::string_view prefix(k.prefix);
        if (itemId.rfind(prefix, 0) != 0) continue;
        // What follows the prefix must read as a number: "disfraz_12" gives position 12 in the
        // list of category 6. Text that does not parse, or a position outside the list, marks
        // nothing.
        auto pos = CommaReply::ParseInt(std::string_view(itemId).substr(prefix.size()));
        std::vector<AvatarItem>* stock = Stock(b, k.tipo);
        if (pos && stock && *pos >= 0 && *pos < static_cast<int>(stock->size())) (*stock)[*pos].owned = true;
        return;
    }
}

// Runs fn on the event's next raise only, while owner lives.
template <class E, class F>
void Once(E& event, const Object* owner, F fn) {
    // The handler has to cancel its own subscription, which exists only once Subscribe has
    // returned. The shared slot is created first and captured by value, so the handler finds the
    // subscription there when the event is raised.
    auto slot = std::make_shared<Subscription>();
    *slot = event.Subscribe(owner, [slot, fn](auto... args) {
        // Cancelled before fn runs, so that a raise caused by fn itself does not run it again.
        slot->Cancel();
        fn(args...);
    });
}

Avatar WornLook(const Bix& b) {
    // Filled by position, so the members must keep the order in which Avatar takes them; swapping
    // two of the same type would still compile and mix up the look.
    return Avatar{b.av_color_cuerpo, b.av_color_mancha1, b.av_color_mancha2, b.av_pelo,
                  b.av_cabeza,       b.av_disfraz,       b.av_isla};
}
}  // namespace

void ProfileSync::TransferDataToPlayFab() {
    PlayFabController* pf = Backend();
    if (!pf) return;
    // Each part listens for its own answer; the flag makes a later run skip what already went over.
    auto part = [this](auto& event, const char* flag, auto send) {
        if (Prefs::GetInt(flag) == 1) return;
        // Listening starts before send, so an answer raised during the call itself is not missed.
        // A failed answer also uses up this listener and leaves the flag unset, so the part is
        // sent again on the next run.
        Once(event, this, [flag](bool ok, std::string) {
            if (!ok) return;
            Prefs::SetInt(flag, 1);
            bool all = true;
            // Checked after each success because the parts may finish in any order: whichever sets
            // the fifth flag also sets "datos_playfab".
            for (const char* f : kTransferFlags) all = all && Prefs::GetInt(f) == 1;
            if (all) Prefs::SetInt("datos_playfab", 1);
        });
        send();
    };
    part(PlayFabController::OnAddZanuis, "playfab_zanuis", [&] { pf->AddZanuis(bix_.zanuis); });
    part(PlayFabController::OnGrantItemsToUser, "playfab_inventario", [&] {
        // All lists go into one text of ids, each closed by a semicolon. With positions 0 and 2
        // owned in category 0 and position 1 in category 6, it is "colorC_0;colorC_2;disfraz_1;".
        std::string items;
        for (const Kind& k : kKinds)
            if (std::vector<AvatarItem>* stock = Stock(bix_, k.tipo))
                for (size_t i = 0; i < stock->size(); ++i)
                    if ((*stock)[i].owned) items += k.prefix + Text(static_cast<int>(i)) + ";";
        pf->GrantItemsToUser(items);
    });
    part(PlayFabController::OnActualizarExpJugador, "playfab_exp", [&] { pf->SetPlayerExp(bix_.exp); });
    part(PlayFabController::OnActualizarAvatarJugador, "playfab_avatar",
         [&] { pf->ActualizaAvatar(WornLook(bix_)); });
    // Without a catalogue an empty list is still sent, since only an answer can set this part's
    // flag and complete the copy.
    part(PlayFabController::OnActualizarLogros, "playfab_logros", [&] {
        if (Logros* logros = Logros::_o.get())
            ActualizaLogros(logros->logros);
        else
            pf->ActualizaLogros({});
    });
}

void ProfileSync::GetFirstDataFromPlayFab() {
    PlayFabController* pf = Backend();
    if (!pf) return;
    // All four listeners are in place before the requests at the end go out. Each handles one
    // answer and leaves its part of the profile alone when that answer is missing.
    Once(PlayFabController::OnGetInventario, this, [this](std::optional<Inventario> inv) {
        if (!inv) return;
        bix_.inventarioActual = *inv;
        for (const auto& item : inv->inventario) MarkOwned(bix_, item.ItemId);
    });
    // A positive total replaces the local one. Zero or less reverses the direction: balance, look
    // and experience are then sent from this profile to the backend.
    Once(PlayFabController::OnObtenerExpJugador, this, [this](int xp) {
        if (xp > 0) {
            bix_.exp = xp;
            bix_.set_level();
            return;
        }
        // The backend has no experience yet: bring it level with this profile.
        PlayFabController* backend = Backend();
        if (!backend) return;
        Once(PlayFabController::OnGetInventario, this, [this](std::optional<Inventario> inv) {
            PlayFabController* store = Backend();
            if (!inv || !store) return;
            auto za = inv->monedas.find("ZA");
            // Only the difference is sent, because the backend may already hold some. With 500
            // here and 120 there it adds 380; without a "ZA" entry the backend's balance counts as
            // 0 and the full 500 goes.
            store->AddZanuis(bix_.zanuis - (za == inv->monedas.end() ? 0 : za->second));
        });
        backend->GetInventory();
        bix_.ActualizarAvatar();
        // Goes through the normal write path, so the data service gets the total first and the
        // game backend once that has answered.
        CoExp("set");
    });
    Once(PlayFabController::OnGetAvatarUsuario, this, [this](std::optional<Avatar> a) {
        if (!a) {
            LogError("Error al obtener el avatar del usuario.");
            return;
        }
        bix_.av_color_cuerpo = a->color_cuerpo;
        bix_.av_color_mancha1 = a->color_mancha1;
        bix_.av_color_mancha2 = a->color_mancha2;
        bix_.av_pelo = a->pelo;
        bix_.av_cabeza = a->cara;
        bix_.av_disfraz = a->disfraz;
        bix_.av_isla = a->isla;
    });
    Once(PlayFabController::OnGetLogros, this, [](std::optional<std::vector<LogroPlayFab>> list) {
        // An empty list is treated like a missing one, so it cannot wipe the local achievements.
        if (!list || list->empty()) {
            LogError("PLAYFAB: logrosJugador está vacío.");
            return;
        }
        Logros* logros = Logros::_o.get();
        if (!logros) return;
        for (const LogroPlayFab& e : *list) {
            auto id = CommaReply::ParseInt(e.id);
            Logro* l = id ? logros->Find(*id) : nullptr;
            if (!l) continue;
            l->interacciones = e.interacciones;
            l->set_trophy(e.estado);
        }
    });
    pf->GetInventory();
    pf->GetPlayerExp();
    pf->GetAvatar();
    pf->GetLogrosJugador();
}

// ---------------------------------------------------------------- game backend

void ProfileSync::AddZanuis(int n) {
    if (PlayFabController* pf = Backend()) pf->AddZanuis(n);
}

void ProfileSync::ActualizaAvatar(const Avatar& look) {
    if (PlayFabController* pf = Backend()) pf->ActualizaAvatar(look);
}

void ProfileSync::ActualizaLogros(const std::vector<Logro>& logros) {
    PlayFabController* pf = Backend();
    if (!pf) return;
    std::vector<LogroPlayFab> list;
    list.reserve(logros.size());
    // Ids travel as text; GetFirstDataFromPlayFab parses them back into numbers to find the
    // achievement.
    for (const Logro& l : logros) list.push_back({Text(l.id), l.get_trophy(), l.interacciones});
    pf->ActualizaLogros(list);
}

// The return value only says whether a check was started, false meaning there is no backend to
// ask. The outcome comes later through the profile's own handler, so the subscription is made
// before the request.
bool ProfileSync::CheckRegistroPlayFab() {
    PlayFabController* pf = Backend();
    if (!pf) return false;
    checkRegistro_ =
        PlayFabController::OnCheckRegistroPlayFab.Subscribe(&bix_, [this](bool exito, std::string msg) {
            checkRegistro_.Cancel();  // one answer per check
            bix_.PlayFabController_OnCheckRegistroPlayFab(exito, msg);
        });
    pf->checkRegistroPlayFab();
    return true;
}

// ---------------------------------------------------------------- analytics

void ProfileSync::Event(const std::string& name, const Pairs& pairs) {
    // Without an alerts object the event is dropped, not kept for later.
    BixAlerts* alerts = BixAlerts::_alerts.get();
    if (!alerts) return;
    std::vector<CustomEvent_data> data;
    for (const auto& [type, value] : pairs) data.emplace_back(type, value);
    alerts->Event(name, data);
}

void ProfileSync::set_alerts_off() {
    if (BixAlerts* alerts = BixAlerts::_alerts.get()) alerts->set_alerts_off();
}

}  // namespace bix
