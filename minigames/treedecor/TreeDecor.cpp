/*
 * Deals ornaments onto a tree and judges the taps on them. Each deal picks free slots at random,
 * gives them distinct kinds, then fills more slots with copies, so the number of copies is also
 * the number of hits that clears the tree. A tap reaches CheckInput through the shared _tree
 * pointer; a hit takes the ornament out of apool, and once no pair is left there, timed calls
 * shake the tree, empty it and deal the next one. Difficulty comes from TreeDecorRules and is read
 * afresh at every deal.
 */
#include "minigames/treedecor/TreeDecor.h"

#include <algorithm>

#include "core/ui/AudioController.h"
#include "core/ui/AudioPlayThese.h"
#include "game/gameplay/GameServices.h"
#include "minigames/treedecor/DecorItem.h"
#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/core/Prefs.h"
#include "platform/core/Random.h"
#include "platform/render/Sprite.h"

namespace bix {
namespace {

// Removes a random element and returns it, so repeated calls draw without repeats. The vector must
// not be empty: callers test that first.
template <class T>
T Take(std::vector<T>& v) {
    const int i = Random::Range(0, static_cast<int>(v.size()));
    T out = v[static_cast<size_t>(i)];
    v.erase(v.begin() + i);
    return out;
}

}  // namespace

void TreeDecor::Start() {
    Prefs::SetInt("j" + std::to_string(GameID), 1);
    // One row, rewritten by every tree.
    AddNivel(5, 0.75f, 0.5f);
    CallTimeBar();
    apool.clear();
    dpool.clear();
    GameServices::MusicTo(BG_sound);
    for (auto& item : pool)
        if (item) item->gameObject().SetActive(false);
    Invoke("LvlStart", 0.2f);
    // DecorItem::Tap reaches the game through this pointer and ignores taps while it is unset.
    _tree = Ref<TreeDecor>(this);
}

// Takes the ladder row of the current level, cuts it to the lists and slots at hand, and writes
// the result to the fields LvlStart deals from. The hits needed use the cut counts: 2 repeats on
// each of 2 trees make 4 hits.
void TreeDecor::Balance() {
    const TreeBalance b = TreeDecorRules::Fit(TreeDecorRules::Balance(nivel), static_cast<int>(shapes.size()),
                                              static_cast<int>(colors.size()), static_cast<int>(pool.size()));
    no_items = b.no_items;
    no_dups = b.no_dups;
    no_shapes = b.no_shapes;
    no_colors = b.no_colors;
    no_tree = b.no_tree;
    same_shape = b.same_shape;
    same_color = false;
    if (!L_Niveles.empty()) {
        L_Niveles[0].aciertosNecesarios = TreeDecorRules::HitsNeeded(b);
        L_Niveles[0].tiempoAcierto = TreeDecorRules::HitSeconds(no_dups);
        L_Niveles[0].tiempoError = TreeDecorRules::ErrorSeconds(nivel);
    }
}

// Both indexes must lie inside their lists. The id uses the full colour count, not no_colors, so
// that it matches the numbering LvlStart takes apart.
void TreeDecor::Decorate(DecorItem& item, int shape, int color) {
    item.id = TreeDecorRules::Kind(shape, color, static_cast<int>(colors.size()));
    if (item.svg) {
        item.svg->set_path(shapes[static_cast<size_t>(shape)]);
        item.svg->color = colors[static_cast<size_t>(color)];
    }
    item.Show();
}

// Deals one tree: balance, clear the last one, hang the distinct ornaments, then the repeats. It
// needs at least two slots, since a pair can't hang on fewer.
void TreeDecor::LvlStart() {
    if (shapes.empty() || colors.empty() || pool.size() < 2) return;
    Balance();
    for (auto& item : apool)
        if (item) item->gameObject().SetActive(false);
    apool.clear();
    dpool.clear();
    // Slots are taken out of this copy as they are used, so no slot is decorated twice and pool
    // itself stays whole.
    std::vector<Ref<DecorItem>> free;
    for (auto& item : pool)
        if (item) free.push_back(item);

    const int ncolors = static_cast<int>(colors.size());
    // With one shape for the whole tree, the ornaments differ by colour alone; drawing colours
    // without repeats keeps their kinds distinct.
    if (same_shape) {
        const int s = Random::Range(0, no_shapes);
        std::vector<int> left;
        for (int c = 0; c < no_colors; ++c) left.push_back(c);
        for (int i = 0; i < no_items && !left.empty() && !free.empty(); ++i) {
            Ref<DecorItem> item = Take(free);
            Decorate(*item, s, Take(left));
            apool.push_back(item);
        }
    } else {
        std::vector<int> kinds = TreeDecorRules::Kinds(no_shapes, no_colors, ncolors);
        for (int i = 0; i < no_items && !kinds.empty() && !free.empty(); ++i) {
            Ref<DecorItem> item = Take(free);
            // A kind splits back into shape and colour: with 8 colours, kind 19 is shape 2, colour
            // 3.
            const int k = Take(kinds);
            Decorate(*item, k / ncolors, k % ncolors);
            apool.push_back(item);
        }
    }
    // The repeats stay out of apool during this loop, so each one copies a distinct ornament. The
    // same one may be picked again, which leaves three or more alike.
    for (int i = 0; i < no_dups && !free.empty() && !apool.empty(); ++i) {
        Ref<DecorItem> item = Take(free);
        const DecorItem& of = *apool[static_cast<size_t>(Random::Range(0, static_cast<int>(apool.size())))];
        item->id = of.id;
        if (item->svg && of.svg) {
            item->svg->set_path(of.svg->path());
            item->svg->color = of.svg->color;
        }
        item->Show();
        dpool.push_back(item);
    }
    // From here on repeats and originals count the same: either of a pair can be tapped.
    apool.insert(apool.end(), dpool.begin(), dpool.end());
}

// Keeps the order and length of apool, so an index into one is valid in the other; HasTwin depends
// on that.
std::vector<int> TreeDecor::PlayIds() const {
    std::vector<int> ids;
    for (auto& item : apool) ids.push_back(item ? item->id : -1);
    return ids;
}

bool TreeDecor::inPlay(const DecorItem& item) const {
    return std::any_of(apool.begin(), apool.end(), [&](const Ref<DecorItem>& r) { return r.get() == &item; });
}

bool TreeDecor::HasTwin(const DecorItem& item) const {
    for (size_t i = 0; i < apool.size(); ++i)
        if (apool[i].get() == &item) return TreeDecorRules::HasTwin(PlayIds(), static_cast<int>(i));
    return false;
}

void TreeDecor::PlayRandom(const std::vector<Clip>& clips) {
    if (clips.empty()) return;
    if (AudioController::_AudioControl)
        AudioController::_AudioControl->ShootThis(
            clips[static_cast<size_t>(Random::Range(0, static_cast<int>(clips.size())))]);
}

void TreeDecor::CheckInput(DecorItem& item) {
    if (!inPlay(item)) return;  // already taken, or dropping off
    if (HasTwin(item)) {
        // The ornament leaves play before its drop starts, so a second tap on it is ignored and
        // the pair check below no longer counts it. Its slot stays referenced by pool.
        apool.erase(std::find_if(apool.begin(), apool.end(),
                                 [&](const Ref<DecorItem>& r) { return r.get() == &item; }));
        item.DeActiv();
        Acierto();
        PlayRandom(hit_snds);
        // Of three alike two can be dropped, and the last then has no twin. The shake at 0.32 s
        // comes after the 0.25 s drop of the last hit; the tree is emptied at 0.72 s and dealt
        // again at 0.82 s.
        if (!TreeDecorRules::AnyPair(PlayIds())) {
            if (treebix) {
                treebix->ResetTrigger("SAD");
                treebix->SetTrigger("HAPPY");
            }
            Invoke("LvlShake", 0.32f);
            Invoke("LvlRemove", 0.72f);
            Invoke("LvlStart", 0.82f);
        }
        return;
    }
    Error();
    if (treebix) treebix->SetTrigger("SAD");
    PlayRandom(error_snds);
}

void TreeDecor::LvlShake() {
    if (tree) tree->SetTrigger("SHAKE");
    if (shake_snds) shake_snds->PlayRandom();
}

// Hides what is left but keeps apool as it is; LvlStart clears it.
void TreeDecor::LvlRemove() {
    for (auto& item : apool)
        if (item) item->gameObject().SetActive(false);
}

// Invoke is given these names as text, so an entry here must be spelled as in the calls above. The
// base class table is passed along to keep its own entries reachable.
const MethodTable& TreeDecor::Methods() const {
    static const MethodTable table = MethodTable::Of<TreeDecor>(
        {
            {"LvlStart", &TreeDecor::LvlStart},
            {"LvlShake", &TreeDecor::LvlShake},
            {"LvlRemove", &TreeDecor::LvlRemove},
        },
        &GameControllerClass::Methods());
    return table;
}

}  // namespace bix
