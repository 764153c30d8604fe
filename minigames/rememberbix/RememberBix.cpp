/*
 * Runs the game's rounds, from dealing the cast to reacting to each answer. Start builds the cast
 * and then calls ThisIs, which introduces a character and loads the pace for that stage.
 * NiceToMeetYou fires the WHOIS trigger, NewQuestion chooses who is asked and redresses the photo
 * cards, and Input or NoSe settles the answer. Two counters tie these together: bixs_to_remember
 * is how many characters have been introduced, and questions is how many are still to be asked
 * before the next one.
 */
#include "minigames/rememberbix/RememberBix.h"

#include <algorithm>
#include <map>

#include "game/gameplay/GameServices.h"
#include "minigames/rememberbix/PhotoBix.h"
#include "minigames/rememberbix/RememberBixRules.h"
#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Prefs.h"
#include "platform/core/Random.h"
#include "platform/render/Label.h"

namespace bix {
namespace {

// Removes a random element and returns it, so repeated calls deal from a pool without repeats. An
// empty pool gives the fallback, which callers use as "none" or as a default.
template <class T>
T Take(std::vector<T>& v, T fallback) {
    if (v.empty()) return fallback;
    const int i = Random::Range(0, static_cast<int>(v.size()));
    T out = v[static_cast<size_t>(i)];
    v.erase(v.begin() + i);
    return out;
}

void Trigger(Animator* a, const char* name) {
    if (a) a->SetTrigger(name);
}

}  // namespace

// The order matters: ThisIs rewrites the level row added here and reads the cast, so AddNivel and
// BuildCast must both come before it.
void RememberBix::Start() {
    Prefs::SetInt("j" + std::to_string(GameID), 1);
    // One row, rewritten at each introduction.
    AddNivel(1, 2, -1);
    _re = Ref<RememberBix>(this);
    CallTimeBar();
    GameServices::MusicTo(BG_sound);
    BuildCast();
    bixs_to_remember = 1;
    questions = 1;
    niceto = true;
    ThisIs();
}

// Fills in only the name, patches and head item. Hair and body colour are left to BuildCast, which
// deals them from shared pools.
BixToRemember RememberBix::AddNewBix() {
    BixToRemember b;
    b.av_name = Take(names, std::string("Bix"));
    // An empty palette counts as one colour, so the draws below still have a valid range and give
    // index 0.
    const int colors = std::max(1, static_cast<int>(bix_body_colors.size()));
    const RememberPatches p =
        RememberBixRules::Patches(Random::Range(0, 100), Random::Range(0, colors), Random::Range(0, colors));
    b.av_color_mancha1 = p.left;
    b.av_color_mancha2 = p.right;
    // Head items are drawn among those the game has, never past the list.
    const int items = RememberBixRules::HeadItemCount(static_cast<int>(bix_face.size()));
    const int r = Random::Range(0, 100);
    b.av_cabeza = items > 0 ? RememberBixRules::HeadItem(r, Random::Range(0, items)) : -1;
    return b;
}

// Deals the cast in its order of introduction: one fixed look, one character per hat, one without
// hair, then two per hair style. With 12 hat drawings that is 1 + 3 + 1 + 18 = 23 characters.
void RememberBix::BuildCast() {
    {
        std::map<std::string, int> seen;
        for (auto& n : names) {
            // Testing for exactly 2 logs a repeated name once, however often it occurs.
            if (++seen[n] == 2) Log("Duplicate found! " + n);
            if (n == "Rufus") Log("Rufus is in the cast");
        }
    }
    bixs.clear();
    // Pools of indices keep looks from repeating until they run out. With 20 colours and 23
    // characters, the first uses colour 0 without drawing, the next 20 empty the pool and the last
    // two fall back to 0.
    std::vector<int> hatPool, colorPool, hairPool, itemPool;
    for (int i = RememberBixRules::kFirstHat; i < static_cast<int>(bix_hat.size()); ++i) hatPool.push_back(i);
    for (int i = 0; i < static_cast<int>(bix_body_colors.size()); ++i) colorPool.push_back(i);
    for (int k = 0; k < 2; ++k)
        for (int i = 0; i < std::min(RememberBixRules::kFirstHat, static_cast<int>(bix_hat.size())); ++i)
            hairPool.push_back(i);
    for (int i = 0; i < static_cast<int>(bix_face.size()); ++i) itemPool.push_back(i);

    // This look uses fixed indices, each checked against its list: a palette of 8 colours or fewer
    // leaves the patches at -1.
    BixToRemember first;
    first.av_name = Take(names, std::string("Bix"));
    first.av_color_cuerpo = 0;
    first.av_color_mancha1 = first.av_color_mancha2 = bix_body_colors.size() > 8 ? 8 : -1;
    first.av_pelo = bix_hat.size() > 3 ? 3 : -1;
    first.av_cabeza = -1;
    first.av_face_expression = 0;
    bixs.push_back(first);

    while (!hatPool.empty()) {
        BixToRemember b = AddNewBix();
        b.av_pelo = Take(hatPool, -1);
        b.av_color_cuerpo = Take(colorPool, 0);
        bixs.push_back(b);
    }
    {
        // The bare-headed character gets a head item whenever there are items, replacing whatever
        // AddNewBix drew.
        BixToRemember b = AddNewBix();
        b.av_pelo = -1;
        b.av_cabeza = bix_face.empty() ? -1 : Random::Range(0, static_cast<int>(bix_face.size()));
        b.av_color_cuerpo = Take(colorPool, 0);
        bixs.push_back(b);
    }
    while (!hairPool.empty()) {
        BixToRemember b = AddNewBix();
        b.av_pelo = Take(hairPool, -1);
        b.av_color_cuerpo = Take(colorPool, 0);
        // Replaces the item from AddNewBix with one from the pool, so no item is given twice in
        // this loop. Draws of 51 to 99 hand it over.
        const int item = Take(itemPool, -1);
        if (item >= 0 && Random::Range(0, 100) > 50)
            b.av_cabeza = item;
        else {
            b.av_cabeza = -1;
            if (item >= 0) itemPool.push_back(item);  // not given, so it stays for another
        }
        bixs.push_back(b);
    }
}

// The card keeps raw pointers to these vectors, so they must outlive its use of them.
void RememberBix::Dress(PhotoBix& card, const BixToRemember& b) {
    card.colors = &bix_body_colors;
    card.hats = &bix_hat;
    card.items = &bix_face;
    card.SetPhoto(b);
}

void RememberBix::ThisIs() {
    // The clock is set to 60 only at the first introduction; later ones leave the remaining time
    // alone.
    if (!init) {
        iniciar = false;
        tiempoRestante = 60;
        init = true;
    }
    const int n = static_cast<int>(bixs.size());
    if (n > 0) {
        // The counter is one-based, so a value of 3 introduces bixs[2]. Past the end of the cast a
        // random character is shown.
        const int i = bixs_to_remember <= n ? std::max(bixs_to_remember - 1, 0) : Random::Range(0, n);
        const BixToRemember& b = bixs[static_cast<size_t>(i)];
        if (ini_photo) {
            Dress(*ini_photo, b);
            ini_photo->press = false;  // the introduction's photo is not an answer
        }
        if (ThisIsName) ThisIsName->set_text(b.av_name);
    }
    niceto = true;
    const RememberRow row = RememberBixRules::Row(bixs_to_remember);
    questions = row.questions;
    if (!L_Niveles.empty()) {
        L_Niveles[0].aciertosNecesarios = row.questions;
        L_Niveles[0].tiempoAcierto = row.hit;
        L_Niveles[0].tiempoError = row.error;
    }
}

// The niceto flag lets WHOIS fire once per introduction, however often the button is tapped;
// ThisIs arms it again.
void RememberBix::NiceToMeetYou() {
    if (!iniciar) iniciar = true;
    if (niceto) {
        Trigger(anim.get(), "WHOIS");
        niceto = false;
    }
}

void RememberBix::NewQuestion() {
    const int cast = static_cast<int>(bixs.size());
    if (cast == 0) return;
    const int bound = RememberBixRules::Bound(bixs_to_remember, cast);
    prev_bix = RememberBixRules::Question(bixs_to_remember, cast, prev_bix, Random::Range(0, bound));
    current_bix = bixs[static_cast<size_t>(prev_bix)];
    // Decoys come from the whole cast, including characters not introduced yet, and leave out the
    // one asked for. If the pool runs dry, the remaining cards show the asked character.
    std::vector<int> pool;
    for (int i = 0; i < cast; ++i)
        if (i != prev_bix) pool.push_back(i);
    for (auto& card : photo_answers) {
        if (!card) continue;
        const int k = Take(pool, prev_bix);
        Dress(*card, bixs[static_cast<size_t>(k)]);
    }
    // One random card is dressed again over its decoy as the right answer, and pc remembers it for
    // NoSe.
    if (!photo_answers.empty()) {
        pc = photo_answers[static_cast<size_t>(Random::Range(0, static_cast<int>(photo_answers.size())))];
        if (pc) Dress(*pc, current_bix);
    }
    if (WhoIsName) WhoIsName->set_text(current_bix.av_name + "?");
    // Counted when asked, not when answered, so a stage of 2 questions stands at 1 and then 0 when
    // Input checks it.
    --questions;
}

void RememberBix::Play(const Clip& c) {
    if (AudioController::_AudioControl) AudioController::_AudioControl->ShootThis(c);
}

bool RememberBix::Input(const BixToRemember& b) {
    // Compares the tapped look with the asked one. A wrong tap returns early, leaving the counters
    // and the current question as they are.
    if (!(b == current_bix)) {
        Error();
        Play(snd_error);
        return false;
    }
    Acierto();
    switch (RememberBixRules::AfterRight(questions, bixs_to_remember, static_cast<int>(bixs.size()))) {
        case RememberNext::AskAgain:
            Trigger(anim.get(), "WHOIS");
            break;
        case RememberNext::Introduce:
            // Must be raised before ThisIs, which uses it to pick both the character and the pace.
            ++bixs_to_remember;
            ThisIs();
            Trigger(anim.get(), "THISIS");
            break;
        case RememberNext::AskFromAll:
            ++bixs_to_remember;
            Trigger(anim.get(), "WHOIS");
            break;
    }
    Play(RememberBixRules::NiceToMeetSound(Random::Range(0, 10)) ? snd_niceto : snd_hit);
    return true;
}

// Giving up reveals the answer: the right card gets HIT and the others ERROR.
void RememberBix::NoSe() {
    for (auto& card : photo_answers) {
        if (!card || !card->anim) continue;
        card->press = false;
        card->anim->SetTrigger(card == pc ? "HIT" : "ERROR");
    }
    // Gives back the question NewQuestion took off, so giving up brings the next character no
    // closer.
    ++questions;
    Trigger(anim.get(), "WHOIS");
    Error();
    Play(snd_error);
}

// The prefab's buttons refer to these methods by string, so a renamed entry must be changed there
// too.
const MethodTable& RememberBix::Methods() const {
    static const MethodTable table = MethodTable::Of<RememberBix>(
        {
            {"NiceToMeetYou", &RememberBix::NiceToMeetYou},
            {"NewQuestion", &RememberBix::NewQuestion},
            {"NoSe", &RememberBix::NoSe},
        },
        &GameControllerClass::Methods());
    return table;
}

}  // namespace bix
