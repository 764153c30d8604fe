/*
 * Runs the pair-matching board from the drawing of its tokens to the turn that brings the next
 * one. Start fills the level tables, and Init, called when the count-in ends, sets up the first
 * board. Chosen tokens come in through EscogerObjeto, which keeps the first choice until a second
 * one is judged against the target. The last pair schedules MoveScene, which starts the half turn;
 * when the turn ends, the tween calls SetEscenario by name. The level in nivel picks the row, the
 * target and the token spacing throughout.
 */
#include "minigames/numbers/NumerosFormas.h"

#include <algorithm>
#include <cmath>

#include "game/gameplay/GameServices.h"
#include "game/gameplay/ToiSaveControllerScript.h"
#include "minigames/numbers/Respuesta.h"
#include "platform/anim/Animator.h"
#include "platform/anim/TweenRotation.h"
#include "platform/anim/TweenScale.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/World.h"
#include "platform/render/Label.h"
#include "platform/render/Sprite.h"

namespace bix {

namespace {
constexpr int kPlaceTries = 10000;  // a free spot always exists on these boards; this only bounds a bug
}

void NumerosFormas::AddPlanteamiento(int target, int pairs, int distractors, int shapes, int colours,
                                     bool movement) {
    L_Planteamientos.push_back({target, pairs, distractors, shapes, colours, movement});
}

void NumerosFormas::AddLevel(int hits, float perHit, float perError) {
    L_Niveles.push_back({hits, perHit, perError});
}

void NumerosFormas::Start() {
    for (const Planteamiento& p : NumerosFormasRules::Ladder())
        AddPlanteamiento(p.valorResultado, p.parejas, p.despistes, p.formas, p.colores, p.movimiento);
    // Whatever the list held before is dropped, so the rows from NumerosFormasRules are the ones
    // in force.
    L_Niveles.clear();
    for (int i = 0; i < NumerosFormasRules::kRows; ++i)
        AddLevel(NumerosFormasRules::HitsNeeded(i), NumerosFormasRules::SecondsPerHit(i),
                 NumerosFormasRules::SecondsPerError(i));
    if (inDev && txt_LvlRef) txt_LvlRef->set_text(std::to_string(nivel));
}

void NumerosFormas::Init() {
    SetEscenario();
    CallTimeBar();
    GameServices::SetMusicVolume(0.5f);
    GameServices::MusicTo(BG_sound);
}

// Follows nivel, so the result can differ before and after a correct pair; EscogerObjeto relies on
// this.
int NumerosFormas::target() const {
    return NumerosFormasRules::Row(nivel).valorResultado;
}

std::vector<std::pair<int, int>> NumerosFormas::Options(int t) const {
    std::vector<std::pair<int, int>> out;
    for (const Vector2& v : t == 25 ? L_Opciones25 : L_Opciones10)
        out.push_back({static_cast<int>(v.x), static_cast<int>(v.y)});  // read by truncation
    return out;
}

// Tests a spot against the tokens already placed on this board, which is why SetObjs records each
// one it places.
bool NumerosFormas::CheckSpace(float x, float y) const {
    return NumerosFormasRules::CheckSpace(x, y, L_Posicones, NumerosFormasRules::Spacing(nivel));
}

// Tears down the old board and deals a new one. Old positions are cleared first so they don't
// block new tokens, and the pending choice is dropped because its token is being destroyed.
void NumerosFormas::SetEscenario() {
    GameServices::SetMusicVolume(0.5f);
    L_Posicones.clear();
    for (auto& c : L_Clones)
        if (c) World::Get().Destroy(*c);
    L_Clones.clear();

    const Planteamiento row = NumerosFormasRules::Row(nivel);
    hasEscogido1 = false;
    objEscogido1 = Ref<GameObject>();
    acumuladosRonda = 0;
    // The board counts as solved after this many pairs; distractors are left over.
    necesariosRonda = row.parejas;
    NumerosBoard board =
        NumerosFormasRules::Draw(row, static_cast<int>(L_Formas.size()), static_cast<int>(L_Colores.size()),
                                 Options(row.valorResultado));
    L_PrimeraSeleccionColores = board.primeraSeleccionColores;
    for (const OpcionNumero& o : board.tokens) SetObjs(o);

    L_PosCirculillos.clear();
    countCirculillos = 0;
    for (size_t i = 0; i < L_CirculillosDecor.size(); ++i) SetCirculillo();

    // Spinning tokens, by the recorded level; a 6 or a 9 would read as the other one.
    int spin = NumerosFormasRules::Spinners(TOI ? TOI->nivel : nivel);
    std::vector<Respuesta*> free;
    for (auto& c : L_Clones)
        if (auto* r = c ? c->GetComponent<Respuesta>() : nullptr)
            if (NumerosFormasRules::MaySpin(std::to_string(r->valores.numero))) free.push_back(r);
    // Picks without repeats: a chosen token leaves the list, so no token uses up two spins, and
    // the loop also ends when the candidates run out.
    while (spin-- > 0 && !free.empty()) {
        const int i = Random::Range(0, static_cast<int>(free.size()));
        Transform& t = free[static_cast<size_t>(i)]->transform();
        if (t.childCount() > 0)
            if (auto* tw = t.GetChild(0)->gameObject().GetComponent<TweenRotation>()) tw->PlayForward();
        free.erase(free.begin() + i);
    }
}

// Places one token by trial: it draws a random spot, rounds it to hundredths and tries again until
// CheckSpace accepts it. An option whose shape index is outside L_Formas is skipped.
void NumerosFormas::SetObjs(const OpcionNumero& option) {
    const size_t s = static_cast<size_t>(option.indexForma);
    if (s >= L_Formas.size() || !tokens || !tokenTemplate) return;
    for (int attempt = 0; attempt < kPlaceTries; ++attempt) {
        const float x = NumerosFormasRules::Hundredths(Random::Range(-1.8f, 1.8f));
        const float y = NumerosFormasRules::Hundredths(Random::Range(-3.0f, 2.6f));
        if (!CheckSpace(x, y)) continue;
        // The template returns the token hidden, so its shape, values and starting scale are in
        // place before SetActive shows it.
        GameObject* go = &tokenTemplate(&tokens->transform());
        go->transform().localPosition = {x, y, 0};
        auto* r = go->GetComponent<Respuesta>();
        if (r) {
            r->_Controller = Ref<NumerosFormas>(this);
            if (r->forma) r->forma->set_path(L_Formas[s]);
            r->valores = option;
            r->Set();
        }
        if (auto* pop = go->GetComponent<TweenScale>()) {
            pop->from = {0, 0, 1};
            pop->Restart();
        }
        go->SetActive(true);
        ++totalSpameados;
        L_Posicones.push_back({x, y});
        L_Clones.push_back(Ref<GameObject>(*go));
        return;
    }
    Log("No hay sitio para la ficha");
}

// Moves the next decor bubble to a random spot, with countCirculillos as the index. Bubbles may
// overlap each other and the tokens, as no spacing is checked.
void NumerosFormas::SetCirculillo() {
    if (countCirculillos >= static_cast<int>(L_CirculillosDecor.size())) return;
    const float x = NumerosFormasRules::Hundredths(Random::Range(-2.0f, 2.0f));
    const float y = NumerosFormasRules::Hundredths(Random::Range(-3.0f, 3.0f));
    if (auto& c = L_CirculillosDecor[static_cast<size_t>(countCirculillos)])
        c->transform().localPosition = {x, y, 0};
    L_PosCirculillos.push_back({x, y});
    ++countCirculillos;
}

// Drops the pending choice, both when it is cancelled and after a mistake. The reference is
// released last because the lines before it still need the token; on a cancel, both pointers in
// the loop are the same object.
void NumerosFormas::Reset(GameObject* other) {
    if (objEscogido1)
        if (auto* a = objEscogido1->GetComponent<Animator>()) a->SetTrigger("RESET");
    for (GameObject* g : {objEscogido1.get(), other})
        if (g) g->transform().localScale = {1, 1, 1};
    hasEscogido1 = false;
    objEscogido1 = Ref<GameObject>();
}

// Handles a tap in one of three ways: as the first choice, as a cancel when the same token is
// tapped again, or as the second half of a pair.
void NumerosFormas::EscogerObjeto(GameObject& token, const OpcionNumero& option) {
    L_Posicones.clear();
    // Tokens are built with their animator off, so it must be on before the CLICK trigger is set.
    if (auto* a = token.GetComponent<Animator>()) a->set_enabled(true);
    if (!hasEscogido1 || !objEscogido1) {
        GameServices::PlayClip(A_Seleccion);
        hasEscogido1 = true;
        escogido1 = option;
        objEscogido1 = Ref<GameObject>(token);
        if (auto* a = token.GetComponent<Animator>()) a->SetTrigger("CLICK");
        return;
    }
    // This comes before the pair test, since a 5 compared with itself would otherwise add up to
    // 10.
    if (objEscogido1.get() == &token) {
        GameServices::PlayEffect(1);
        Reset(&token);
        return;
    }
    // Read before Acierto, because the level may move there; comparing it with target() afterwards
    // shows whether the goal has changed.
    const int solved = target();
    if (NumerosFormasRules::IsPair(escogido1, option, solved)) {
        GameServices::PlayClip(A_Acierto);
        World::Get().Destroy(*objEscogido1);
        World::Get().Destroy(token);
        GameControllerClass::Acierto();
        // The level never passes the last row, while the record counts on.
        if (TOI && TOI->nivel >= static_cast<int>(L_Planteamientos.size()))
            nivel = NumerosFormasRules::kRows - 1;
        if (inDev && txt_LvlRef && TOI) txt_LvlRef->set_text(std::to_string(TOI->nivel));
        hasEscogido1 = false;
        objEscogido1 = Ref<GameObject>();
        // With three pairs to find, the first two return here and the third goes on to the next
        // board.
        if (++acumuladosRonda < necesariosRonda) return;
        if (target() == solved) {
            Invoke("MoveScene", 0.3f);
            return;
        }
        // The target has just become 25: the board clears, the announcement shows, the clock holds.
        for (auto& c : L_Clones)
            if (c) c->SetActive(false);
        if (txt_25) txt_25->SetActive(true);
        iniciar = false;
        Invoke("MoveScene", 2.5f);
        return;
    }
    GameServices::PlayClip(A_Error);
    // Both tokens stay on the board after a mistake; just the choice is undone.
    Error();
    Reset(&token);
}

// Hands the tokens and bubbles to a holder under the turntable so that they turn with it, then
// starts the turn. Also ends the pause and hides the announcement shown when the target became 25.
void NumerosFormas::MoveScene() {
    if (nivel > 0) iniciar = true;
    if (txt_25) txt_25->SetActive(false);
    // The holders take turns: the first move goes to c2, the next to c1.
    GameObject* to = (isC1 ? c2 : c1).get();
    if (to) {
        for (auto& c : L_Clones)
            if (c) c->transform().SetParent(&to->transform(), true);
        for (auto& d : L_CirculillosDecor)
            if (d) d->transform().SetParent(&to->transform(), true);
    }
    isC1 = !isC1;
    if (twn_Rot) {
        // Each turn starts where the last ended: after one that stopped at 180, the next runs from
        // 180 to 360.
        twn_Rot->from = twn_Rot->to;
        twn_Rot->to = {0, 0, twn_Rot->from.z + 180};
        twn_Rot->Restart();
    }
    GameServices::PlayClip(A_Cambio);
}

// Invoke and the turntable's callWhenFinished look methods up by these names, so a renamed entry
// must change there too. The base table is passed along to keep inherited names reachable.
const MethodTable& NumerosFormas::Methods() const {
    static const MethodTable table = MethodTable::Of<NumerosFormas>(
        {
            {"MoveScene", &NumerosFormas::MoveScene},
            {"SetEscenario", &NumerosFormas::SetEscenario},
            {"Init", &NumerosFormas::Init},
        },
        &GameControllerClass::Methods());
    return table;
}

}  // namespace bix
