/*
 * Builds the games page and runs its filters. Start takes a sorted copy of the profile's games,
 * and MakeButtons gives each visible record a prefab copy, kept both in the record's button and in
 * L_Clones. Filters never reorder the records: NameAndShow renames the buttons and shows or hides
 * them, and the Grid lays them out by name or by child order. The intelligence filter works in two
 * steps, first opening its icon bar, then filtering once FilterIntel receives a code. Other code
 * reaches the page through the static _ctrl, which is set in Start.
 */
#include "game/catalogue/MindarooGames.h"

#include "core/catalogue/GamesCatalogue.h"
#include "core/profile/Bix.h"
#include "core/ui/MenuFeedback.h"
#include "core/ui/ScreenHooks.h"
#include "core/ui/pop.h"
#include "game/catalogue/BtnGame.h"
#include "game/catalogue/GameFile.h"
#include "game/catalogue/GamesMenuOrder.h"
#include "platform/anim/TweenPosition.h"
#include "platform/anim/TweenScale.h"
#include "platform/core/GameObject.h"
#include "platform/core/Prefs.h"
#include "platform/core/Random.h"
#include "platform/core/SceneManager.h"
#include "platform/input/TapArea.h"
#include "platform/render/Label.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Grid.h"
#include "platform/ui/LocalizedLabel.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/SpringPanel.h"
#include "platform/ui/Terms.h"

namespace bix {

namespace {
// Null when there is no profile; Level and Tutorial then answer 0 and false.
Bix* Profile() {
    return Bix::_bix.get();
}
int Level() {
    return Profile() ? Profile()->get_level() : 0;
}
bool Tutorial() {
    return Profile() && Profile()->tuto;
}
const Color kLockedTint(0.7f, 0.7f, 0.7f, 1);

void SetActive(const Ref<GameObject>& go, bool on) {
    if (GameObject* g = go.get()) g->SetActive(on);
}
}  // namespace

const MethodTable& MindarooGames::Methods() const {
    // Invoke and CancelInvoke name GridShow by string, so a rename has to change this entry and
    // those strings together.
    static const auto table = MethodTable::Of<MindarooGames>({
        {"ClickToFilter", &MindarooGames::ClickToFilter},
        {"GoFilterIntel", &MindarooGames::GoFilterIntel},
        {"FilterBarEnd", &MindarooGames::FilterBarEnd},
        {"DisableColliders", &MindarooGames::DisableColliders},
        {"EnableColliders", &MindarooGames::EnableColliders},
        {"Activate", &MindarooGames::Activate},
        {"DeActivate", &MindarooGames::DeActivate},
        {"GridShow", &MindarooGames::GridShow},
    });
    return table;
}

void MindarooGames::Awake() {
    // The hook captures nothing and looks up _ctrl on each call, so it acts on the current page
    // and does nothing while there is none.
    ScreenHooks::Get().gamesSetColliders = [](bool on) {
        if (_ctrl) _ctrl->SetColliders(on);
    };
    if (TweenScale* bar = intel_bar_tween.get())
        bar->onFinished.SubscribeFor(*this, [this](Tweener&) { FilterBarEnd(); });
}

void MindarooGames::OnDestroy() {
    // When another page has already become _ctrl, the hook must survive this one's destruction.
    if (_ctrl.get() == this || !_ctrl) ScreenHooks::Get().gamesSetColliders = nullptr;
}

void MindarooGames::Start() {
    Bix* bix = Profile();
    // Has to precede Order, which copies the records and, from level 5 up, sorts them by
    // sorting_order.
    if (bix) bix->RandomizeGamesSortingOrder();
    games = GamesMenuOrder::Order(bix ? bix->tha_games : std::vector<BixGame>{}, Level(), Tutorial());
    _ctrl = Ref<MindarooGames>(this);
    if (intel_bar_tween) intel_bar_tween->PlayReverse();
    MakeButtons();
}

void MindarooGames::MakeButtons() {
    GameObject* gridObject = grid.get();
    if (!gridObject) return;
    const int level = Level();
    const bool tuto = Tutorial();
    const int count = GamesMenuOrder::ButtonCount(games.size(), tuto);
    for (int i = 0; i < count; ++i) {
        // A reference, not a copy: the button stored at the end of the loop must land in games,
        // where the filters look for it.
        BixGame& rec = games[static_cast<size_t>(i)];
        // A hidden record still uses up its index. In the tutorial, one hidden game among the
        // first six leaves five buttons and a gap in their names.
        if (rec.hidden) continue;
        GameObject* copy = Prefabs::Instantiate(button_template, &gridObject->transform());
        if (!copy) continue;
        copy->name = GamesMenuOrder::NameAll(i);
        copy->transform().localScale = Vector3::one();
        BtnGame* btn = copy->GetComponent<BtnGame>();
        if (!btn) continue;
        btn->game_id = rec.id;
        btn->id_Logro = rec.logro_id;
        btn->game_list = game_list;
        if (btn->title) btn->title->set_text(rec.name);
        if (Label* lvl = btn->txt_lvl.get()) {
            lvl->set_text(std::to_string(rec.unlockLevel));
            // The badge is the label's parent object, so number and background appear or vanish
            // together.
            if (Transform* badge = lvl->transform().parent())
                badge->gameObject().SetActive(GamesMenuOrder::BadgeShown(level, rec.unlockLevel, tuto));
        }
        const bool playable = GamesMenuOrder::Playable(rec);
        SetActive(btn->newTag, playable && rec.isNew);
        SetActive(btn->lockTag, !playable);
        if (Sprite* thumb = btn->thumbnail.get()) {
            thumb->set_path(rec.thumbnail);
            thumb->color = playable ? Color::white() : kLockedTint;
            if (auto* drift = thumb->gameObject().GetComponent<TweenPosition>()) {
                // A random length and direction keep the thumbnails from drifting in step. Both
                // are set before PlayForward starts the motion.
                drift->duration = Random::Range(4.0f, 9.0f);
                if (Random::Range(0, 10) > 4) std::swap(drift->from, drift->to);
                drift->PlayForward();
            }
        }
        if (Sprite* icon = btn->svg_intel1.get()) {
            // A code without a drawing gives an empty path, and then the icon's holder is hidden
            // as well.
            const std::string drawing = intel_svg(rec.PriIntel);
            icon->set_path(drawing);
            if (Transform* holder = icon->transform().parent())
                holder->gameObject().SetActive(!drawing.empty());
        }
        if (copy->activeInHierarchy()) btn->Refresh();
        rec.button = Ref<GameObject>(*copy);
        L_Clones.emplace_back(*copy);
    }
    if (auto* layout = gridObject->GetComponent<Grid>()) layout->Reposition();
    // Set only once the buttons exist; until then OnEnable does nothing and GridShow schedules no
    // retry.
    init = true;
}

void MindarooGames::OnEnable() {
    if (init) GridShow();
}

void MindarooGames::GridShow() {
    SetActive(grid, true);
    // Until the catalogue has its figures the page looks again; the grid shows each time.
    Bix* bix = Profile();
    if (init && bix && !bix->tha_games.empty() && bix->tha_games.front().global_highscore <= 0) {
        // Cancelling first keeps a single retry pending however often the page is shown. The
        // retries end once the first record in the profile, not in the page's copy, has a
        // global_highscore above 0.
        CancelInvoke("GridShow");
        Invoke("GridShow", 0.5f);
    }
}

std::string MindarooGames::intel_svg(std::string_view code) const {
    auto it = intel.find(std::string(code));
    return it == intel.end() ? std::string() : it->second;
}

void MindarooGames::OpenGame(int id) {
    pop* layer = pop::_pop.get();
    // The card is pops[3], so the layer needs at least four entries; otherwise the request is
    // dropped.
    if (!layer || layer->pops.size() <= 3 || !layer->pops[3]) return;
    if (Profile()) Profile()->popup_block = 1;
    // The id goes in before OpenPop, so the card already knows its game when it is shown.
    if (auto* card = layer->pops[3]->GetComponent<GameFile>()) card->game_id = id;
    layer->OpenPop(3, {grid});
}

// ------------------------------------------------------------------------------------------ filters

void MindarooGames::ClickToFilter() {
    // Must run before filter_idx advances, since it tests the filter being left.
    if (filter_idx == GamesMenuOrder::kIntel) FilterIntel_unset();
    filter_idx = GamesMenuOrder::NextFilter(filter_idx);
    // The bar starts out in reverse for each filter, and FilterIntel_set turns it forward again
    // when its turn comes. It is activated even on its way out; FilterBarEnd hides it when the
    // reverse run ends.
    if (intel_bar_tween) intel_bar_tween->PlayReverse();
    SetActive(intel_bar, true);
    if (filter_text) filter_text->set_term(GamesMenuOrder::FilterTerm(filter_idx));
    switch (filter_idx) {
        case GamesMenuOrder::kIntel:
            FilterIntel_set();
            break;
        case GamesMenuOrder::kHighscore:
            FilterHighscore();
            break;
        case GamesMenuOrder::kFavourite:
            FilterFavourite();
            break;
        default:
            FilterALL();
            break;
    }
    // Reads the term set above, so it has to follow the filter_text change.
    CaptionToButtons();
    ResetScroll();
}

void MindarooGames::GoFilterIntel() {
    // Starting from kAll makes ClickToFilter step from 0 to 1, the intelligence filter, whatever
    // was chosen before.
    filter_idx = GamesMenuOrder::kAll;
    ClickToFilter();
}

void MindarooGames::NameAndShow(const std::function<std::string(const BixGame&, int)>& name,
                                const std::function<bool(const BixGame&)>& shown, bool sortByName) {
    // Index i is the record's place in display order, so names made from it keep that order even
    // where a record has no button.
    for (size_t i = 0; i < games.size(); ++i) {
        GameObject* button = games[i].button.get();
        if (!button) continue;
        button->name = name(games[i], static_cast<int>(i));
        button->SetActive(shown(games[i]));
    }
    if (GameObject* g = grid.get())
        if (auto* layout = g->GetComponent<Grid>()) {
            // Child order equals display order here, because MakeButtons created the buttons in
            // that sequence.
            layout->sorting = sortByName ? LayoutSorting::Name : LayoutSorting::ChildOrder;
            layout->Reposition();
        }
}

void MindarooGames::FilterALL() {
    NameAndShow([](const BixGame&, int i) { return GamesMenuOrder::NameAll(i); },
                [](const BixGame&) { return true; }, true);
}

void MindarooGames::FilterHighscore() {
    NameAndShow([](const BixGame& g, int) { return GamesMenuOrder::NameHighscore(g.rank_pos); },
                [](const BixGame&) { return true; }, true);
}

void MindarooGames::FilterFavourite() {
    NameAndShow(
        [](const BixGame& g, int) {
            // Play counts are kept in Prefs under keys such as "game12_plays", not in the record.
            return GamesMenuOrder::NameFavourite(Prefs::GetInt(GamesMenuOrder::PlaysKey(g.id)));
        },
        [](const BixGame&) { return true; }, true);
}

// Opens the bar and enables its icons but hides no game: the names and visibility of the previous
// filter stay until FilterIntel gets a code. The new sorting takes effect when ClickToFilter
// reaches ResetScroll, which repositions the grid.
void MindarooGames::FilterIntel_set() {
    if (intel_bar_tween) intel_bar_tween->PlayForward();
    for (auto& icon : ico_intel)
        if (GameObject* g = icon.get())
            if (auto* a = g->GetComponent<TapArea>()) a->set_enabled(true);
    if (GameObject* g = grid.get())
        if (auto* layout = g->GetComponent<Grid>()) layout->sorting = LayoutSorting::ChildOrder;
    if (grid_tween) grid_tween->PlayForward();
}

void MindarooGames::FilterIntel_unset() {
    if (intel_bar_tween) intel_bar_tween->PlayReverse();
    // The icons stop taking taps at once, while the bar is still closing.
    for (auto& icon : ico_intel)
        if (GameObject* g = icon.get())
            if (auto* a = g->GetComponent<TapArea>()) a->set_enabled(false);
    if (grid_tween) grid_tween->PlayReverse();
}

void MindarooGames::FilterIntel(const std::string& code) {
    MenuFeedback::Effect(1);
    const auto& codes = GamesMenuOrder::IntelCodes();
    for (size_t i = 0; i < ico_intel.size(); ++i) {
        GameObject* g = ico_intel[i].get();
        if (!g) continue;
        auto* t = g->GetComponent<TweenScale>();
        if (!t) continue;
        // Icons and codes are paired by index: "VS" is codes[2], so the third icon plays forward
        // and the others go back. The two lists must keep the same order.
        if (i < codes.size() && codes[i] == code)
            t->PlayForward();
        else
            t->PlayReverse();
    }
    // A code outside IntelCodes leaves the caption as it was.
    if (GamesMenuOrder::IsIntelCode(code) && filter_text) filter_text->set_term("Global/" + code);
    NameAndShow([](const BixGame&, int i) { return GamesMenuOrder::NameAll(i); },
                [&code](const BixGame& g) { return GamesMenuOrder::TrainsIntel(g, code); }, false);
    CaptionToButtons();
    ResetScroll();
}

void MindarooGames::FilterBarEnd() {
    // The same event fires when the bar finishes opening, and then it has to stay visible.
    if (TweenScale* bar = intel_bar_tween.get(); bar && bar->direction() == TweenDirection::Reverse)
        SetActive(intel_bar, false);
}

void MindarooGames::CaptionToButtons() {
    const std::string caption = filter_text ? Terms::Get(filter_text->term) : std::string();
    for (auto& clone : L_Clones)
        if (GameObject* g = clone.get())
            if (auto* b = g->GetComponent<BtnGame>()) b->filter = caption;
}

void MindarooGames::ResetScroll() {
    if (ScrollView* s = scroll.get()) {
        // A spring still running from the last drag would carry the list off again.
        if (GameObject* content = s->content.get())
            if (auto* spring = content->GetComponent<SpringPanel>()) spring->set_enabled(false);
        s->ResetPosition();
    }
    if (GameObject* g = grid.get())
        if (auto* layout = g->GetComponent<Grid>()) layout->Reposition();
}

// scrollView is a TapArea, not the ScrollView held in scroll. It is switched along with the
// buttons so that the list's own tap area follows them.
void MindarooGames::SetColliders(bool on) {
    for (auto& clone : L_Clones)
        if (GameObject* g = clone.get())
            if (auto* a = g->GetComponent<TapArea>()) a->set_enabled(on);
    if (scrollView) scrollView->set_enabled(on);
}

// Acts on the parent object, so everything beside the page under that parent goes with it; a page
// without a parent is left as it is.
void MindarooGames::Activate() {
    if (Transform* p = transform().parent()) p->gameObject().SetActive(true);
}
void MindarooGames::DeActivate() {
    if (Transform* p = transform().parent()) p->gameObject().SetActive(false);
}

}  // namespace bix
