/*
 * Runs the balloon game on a fixed pool that is dealt again and again. Start prepares the pool and
 * the word lists before the first LvlSet_up, which draws on both. That method hands texts to
 * balloons and keeps the same texts in popping order; each tap comes back through Input, which
 * checks it against the entry at current_order. Popped balloons go inactive by themselves, and
 * Update deals the next set once none is active.
 */
#include "minigames/popword/PopWordBix.h"

#include <algorithm>

#include "game/gameplay/GameServices.h"
#include "minigames/popword/BaloonBix.h"
#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/core/Prefs.h"
#include "platform/core/SceneManager.h"
#include "platform/text/Localization.h"

namespace bix {

namespace {
constexpr int kPool = 9;
// A set that overshoots its count is drawn again; past this many tries it keeps the first texts.
constexpr int kRedraws = 50;
}  // namespace

void PopWordBix::Start() {
    Prefs::SetInt("j" + std::to_string(GameID), 1);
    GameServices::MusicTo(BG_sound);
    _game = Ref<PopWordBix>(this);
    for (const PopWordLevel& row : PopWordRules::Levels()) AddNivel(row.hits, row.perHit, row.perError);
    // The prefab may have built the pool already, and building it again would add a second lot of
    // copies to the scene.
    if (Bixs.empty()) BuildPool();
    CallTimeBar();
    GatherWords();
    LvlSet_up();
}

// The template becomes balloon 0 and up to eight copies follow. If a copy cannot be made the pool
// just stays shorter, which the loops over Bixs allow for.
void PopWordBix::BuildPool() {
    Bixs.clear();
    if (!Bix_ref) return;
    Bixs.push_back(Bix_ref);
    Transform* parent = Bix_ref->transform().parent();
    for (int i = 1; i < kPool; ++i) {
        GameObject* copy = Prefabs::Instantiate("Games/PopWord/Balloon", parent);
        if (!copy) break;
        copy->name = "Balloon" + std::to_string(i);
        auto* b = copy->GetComponent<BaloonBix>();
        if (!b) break;
        // The copies come from their own prefab, so the links to this game and its clown are taken
        // over from the template.
        b->Control = Bix_ref->Control;
        b->clown = Bix_ref->clown;
        b->clown_snds = Bix_ref->clown_snds;
        b->baloon_color = Bix_ref->baloon_color;
        copy->SetActive(false);
        Bixs.push_back(Ref<BaloonBix>(*b));
    }
    // With the template switched off as well, no balloon is active until a set is dealt.
    Bix_ref->gameObject().SetActive(false);
}

void PopWordBix::GatherWords() {
    std::vector<std::string> terms;
    for (char c = 'a'; c <= 'z'; ++c) {
        // Leaving out x makes 25 terms, from "Juego/a4" to "Juego/z4". A missing one still adds an
        // empty entry, so each initial keeps its position in the list.
        if (c == 'x') continue;
        // A language without a term for an initial has no words for it.
        terms.push_back(Localization::Find(std::string("Juego/") + c + "4").value_or(""));
    }
    words = PopWordRules::GatherWords(terms);
}

int PopWordBix::activeBalloons() const {
    int n = 0;
    for (const auto& b : Bixs)
        if (b && b->gameObject().activeSelf()) ++n;
    return n;
}

void PopWordBix::LvlSet_up() {
    int step = PopWordRules::NextStep(last_level, nivel);
    // The shape is read again only when the step changes; last_level starts at -1, below the first
    // step.
    if (step != last_level) {
        last_level = step;
        PopWordShape s = PopWordRules::Shape(last_level);
        grid = s.grid;
        balloons = s.balloons;
        string_minlength = s.string_minlength;
        string_length = s.string_length;
        string_repeat = s.string_repeat;
    }
    // Three balloons are placed for each unit of grid, so a grid of 3 uses all nine. They are
    // switched off first so that switching them on below triggers OnEnable, which gives them a new
    // colour and spin and unlocks them.
    for (int k = 0; k < static_cast<int>(Bixs.size()) && k < grid * 3; ++k) {
        if (!Bixs[k]) continue;
        Bixs[k]->transform().localPosition = PopWordRules::BalloonPosition(k, grid);
        Bixs[k]->gameObject().SetActive(false);
    }

    std::vector<std::string> texts;
    for (int tries = 0; tries < kRedraws; ++tries) {
        if (string_length <= 1)
            texts = PopWordRules::DrawLetters(Abecedary, balloons);
        else if (!string_repeat)
            texts = PopWordRules::DrawOnePerInitial(words, balloons, string_minlength, string_length);
        else
            texts = PopWordRules::DrawSeveralPerInitial(words, balloons, string_minlength, string_length,
                                                        grid, min_rnd, max_rnd);
        // Only an exact count ends the drawing early. After the last try a set that is too long is
        // cut, and a short one is played as it is unless it is empty.
        if (static_cast<int>(texts.size()) == balloons) break;
    }
    if (static_cast<int>(texts.size()) > balloons) texts.resize(balloons);
    // Words this language cannot offer: letters keep the game going.
    if (texts.empty()) texts = PopWordRules::DrawLetters(Abecedary, balloons);

    current_strings.clear();
    for (size_t k = 0; k < texts.size() && k < Bixs.size(); ++k) {
        if (!Bixs[k]) continue;
        Bixs[k]->SetText(texts[k]);
        // Only texts that got a balloon are recorded, as one without a balloon could never be
        // tapped and would block the order.
        current_strings.push_back(texts[k]);
        Bixs[k]->gameObject().SetActive(true);
    }
    current_order = 0;
    current_strings = PopWordRules::PopOrder(current_strings);
    // This must follow SetText, since it capitalises the text each balloon just received.
    for (auto& b : Bixs)
        if (b) b->adjust_text_size(template_text_size);
    if (clown_bob) clown_bob->SetTrigger("TADAAA");
}

// The position moves only on a right tap. With A, B, C to pop, tapping B first is an error and A
// is still wanted; after A the position is 1 and B is right.
bool PopWordBix::Input(const std::string& text) {
    if (PopWordRules::Right(current_strings, current_order, text)) {
        Acierto();
        ++current_order;
        return true;
    }
    Error();
    return false;
}

bool PopWordBix::Acierto() {
    bool up = GameControllerClass::Acierto();
    if (up) {
        // When the base class reports a rise, calls still waiting from Invoke are dropped so they
        // cannot fire into the new level.
        CancelInvoke();
        if (nivel > 0) iniciar = true;
    }
    return up;
}

void PopWordBix::Init() {
    SetData();
    if (nivel > 0) iniciar = true;
}

void PopWordBix::PrepararEscenario() {
    if (nivel > 0) iniciar = true;
}

void PopWordBix::Update() {
    GameControllerClass::Update();
    // An empty pool also counts zero active balloons, so without the first test a new set would be
    // dealt on each frame.
    if (!Bixs.empty() && activeBalloons() == 0) LvlSet_up();
}

const MethodTable& PopWordBix::Methods() const {
    // The base class's table is passed along, so its methods stay reachable by name beside these
    // three.
    static const MethodTable table = MethodTable::Of<PopWordBix>(
        {
            {"LvlSet_up", &PopWordBix::LvlSet_up},
            {"Init", &PopWordBix::Init},
            {"PrepararEscenario", &PopWordBix::PrepararEscenario},
        },
        &GameControllerClass::Methods());
    return table;
}

}  // namespace bix
