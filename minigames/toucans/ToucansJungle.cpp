/*
 * Runs a memory game on a grid: deflectors appear and fade, a cannon throws a ball in from the
 * border, and the player picks the border slot where it will come out. Each throw is a chain of
 * delayed calls: PreNext clears the board, Next builds a route with decoys off it, CallToucan and
 * ShowBix bring the cannon and open the slots, and ThrowBix releases the ball. BixHit scores the
 * result and leads to another throw or, after a level-up, to NextLevel. The board size in
 * `dimensions` decides which slots take part, and extra_time tells Update whether a ball is
 * flying.
 */
#include "minigames/toucans/ToucansJungle.h"

#include "game/gameplay/GameServices.h"
#include "game/gameplay/ToiSaveControllerScript.h"
#include "minigames/toucans/sBouncer.h"
#include "minigames/toucans/sCannon.h"
#include "minigames/toucans/sPoints_MB.h"
#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/core/Prefs.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/physics/Rigidbody2D.h"

namespace bix {

namespace {
Animator* AnimOf(GameObject* go) {
    return go ? go->GetComponent<Animator>() : nullptr;
}
}  // namespace

void ToucansJungle::Awake() {
    GameServices::MusicTo(BG_sound);
    GameControllerClass::Awake();
}

void ToucansJungle::Start() {
    AddNivel(2, 5.2f, 0.1f);  // one row for every level: 2 hits, +5.2 s a hit, -0.1 s an error
    _point = Ref<ToucansJungle>(this);
    toRandomize.clear();
    Invoke("DelayedStart", 0.25f);
    Prefs::SetInt("j" + std::to_string(GameID), 1);
}

// Does nothing for a null or hidden piece or one without an Animator. `reset` names an opposing
// trigger to clear first, so that one still pending cannot play after the new one.
void ToucansJungle::Trigger(GameObject* go, const char* name, const char* reset) {
    // A hidden piece's animator takes no triggers: it starts afresh when it shows again.
    Animator* a = go && go->activeInHierarchy() ? AnimOf(go) : nullptr;
    if (!a) return;
    if (reset) a->ResetTrigger(reset);
    a->SetTrigger(name);
}

// Works on a list collected before the first call, so `fn` may show or hide slots freely.
void ToucansJungle::ForSlots(const std::function<void(sPoints_MB&)>& fn) const {
    for (sPoints_MB* s : SlotsInUse()) fn(*s);
}

// Takes the first `w` slots of the top and bottom lists and the first `h` of the left and right
// ones, so a 4 by 3 board gives 14. Lists are built for bigger boards; empty entries and short
// lists are passed over.
std::vector<sPoints_MB*> ToucansJungle::SlotsInUse() const {
    std::vector<sPoints_MB*> out;
    const int w = columns(), h = rows();
    auto take = [&](const std::vector<Ref<sPoints_MB>>& list, int n) {
        for (int i = 0; i < n && i < static_cast<int>(list.size()); ++i)
            if (list[static_cast<size_t>(i)]) out.push_back(list[static_cast<size_t>(i)].get());
    };
    take(top, w);
    take(bot, w);
    take(left, h);
    take(right, h);
    return out;
}

// A side that is not top, bottom or left counts as right. The index is checked against the list
// and not the current board, so a slot outside the present size can be returned; a bad index gives
// null.
sPoints_MB* ToucansJungle::Slot(const ToucansSlot& s) const {
    const std::vector<Ref<sPoints_MB>>* list = s.side == kTopSide      ? &top
                                               : s.side == kBottomSide ? &bot
                                               : s.side == kLeftSide   ? &left
                                                                       : &right;
    if (s.index < 0 || s.index >= static_cast<int>(list->size())) return nullptr;
    return (*list)[static_cast<size_t>(s.index)].get();
}

void ToucansJungle::DelayedStart() {
    CallTimeBar();
    const float w = dimensions.x, h = dimensions.y;
    // xx and yy are the distances from the board's centre to its outermost cell centres; xx1 and
    // yy1 reach the ring of slots one cell further out. For width 4 and unit 1 that is 1.5 and
    // 2.5.
    xx = unit * w / 2 - unit / 2;
    yy = unit * h / 2 - unit / 2;
    xx1 = unit * (w + 2) / 2 - unit / 2;
    yy1 = unit * (h + 2) / 2 - unit / 2;
    // The prefab built the copies; here they start hidden, as the board has no size yet.
    for (auto* list : {&top, &bot, &left, &right})
        for (auto& s : *list)
            if (s) s->gameObject().SetActive(false);
    for (size_t i = 0; i < bouncers.size(); ++i)
        if (bouncers[i]) {
            if (i > 0) bouncers[i]->transform().localPosition = {-10, -10, -10};
            bouncers[i]->SetActive(false);
        }
    for (size_t i = 1; i < boxes.size(); ++i)
        if (boxes[i]) boxes[i]->SetActive(false);
    checkerboard = ToucansBoard(ToucansBoard::kCols, ToucansBoard::kRows);
    if (!boxes.empty() && boxes[0]) boxes[0]->transform().localScale = {1.25f, 1.25f, 1};
    NextLevel();
    // Has to follow NextLevel, which sets BixSpeed from the level's row. The start speed then
    // holds until NextLevel runs again.
    BixSpeed = ToucansJungleRules::kStartSpeed;  // the first throw of every game flies at the start speed
    Invoke("PreNext", 0.5f);
}

void ToucansJungle::NextLevel() {
    const ToucansRow r = ToucansJungleRules::Row(nivel);
    ReArrange(r.w, r.h, r.keys, r.decoys, r.fade);
    BixSpeed = r.speed;
}

// Stores the level's settings, then either goes straight to a new throw, when the size is
// unchanged, or plays the old board out and lets NewArrangement lay out the new one half a second
// later.
void ToucansJungle::ReArrange(int w, int h, int keys, int decoys, float fade) {
    if (BixBall) BixBall->SetActive(false);
    numKeyBouncers = keys;
    numRandomBouncers = decoys;
    fadeTime = fade;
    for (auto& b : bouncers) {
        if (!b) continue;
        if (auto* d = b->GetComponent<sBouncer>()) d->fade_time = fade;
        b->SetActive(false);
    }
    if (static_cast<int>(dimensions.x) == w && static_cast<int>(dimensions.y) == h) {
        PreNext();
        return;
    }
    // Runs before `dimensions` changes, because ForSlots follows the current size and the slots to
    // fade are those of the old board.
    ForSlots([&](sPoints_MB& s) { Trigger(&s.gameObject(), "Disappear", "Appear"); });
    for (auto& b : boxes) Trigger(b.get(), "Disappear", "Normal");
    dimensions = {static_cast<float>(w), static_cast<float>(h)};
    Invoke("NewArrangement", 0.5f);
}

// Lays out slots and boxes in whole units around the centre, with the board at scale 1, and
// applies the level's scale to the parent at the end. Positions here therefore never need to know
// that scale.
void ToucansJungle::NewArrangement() {
    transform().localScale = {1, 1, 1};
    unit = 1;
    const int w = columns(), h = rows();
    xx = static_cast<float>(w) / 2 - 0.5f;
    yy = static_cast<float>(h) / 2 - 0.5f;
    xx1 = static_cast<float>(w + 2) / 2 - 0.5f;
    yy1 = static_cast<float>(h + 2) / 2 - 0.5f;
    ForSlots([&](sPoints_MB& s) {
        Vector2 p = ToucansJungleRules::SlotPosition(s.slot, w, h) * unit;
        s.transform().localPosition = {p.x, p.y, 0};
        s.transform().localScale = {unit / 2, unit / 2, 1};
        s.gameObject().SetActive(true);
    });
    for (int c = 0; c < w; ++c)
        for (int r = 0; r < h; ++r) {
            const size_t i = static_cast<size_t>(ToucansJungleRules::BoxIndex(c, r, h));
            if (i >= boxes.size() || !boxes[i]) continue;
            Vector2 p = ToucansJungleRules::CellPosition(c, r, w, h) * unit;
            boxes[i]->transform().localPosition = {p.x, p.y, 0};
            // A box already showing keeps its animator state; one that was hidden is rebound so
            // that it starts from its default pose.
            if (!boxes[i]->activeSelf()) {
                boxes[i]->SetActive(true);
                if (Animator* a = AnimOf(boxes[i].get())) a->Rebind();
            }
        }
    // Switching each slot off and on makes its animator start afresh, so Appear does not depend on
    // where the last animation stopped.
    ForSlots([&](sPoints_MB& s) {
        s.gameObject().SetActive(false);
        s.gameObject().SetActive(true);
        Trigger(&s.gameObject(), "Appear", "Disappear");
    });
    for (auto& b : boxes) Trigger(b.get(), "Appear");
    Invoke("PreNext", 0.5f);
    const float scale = ToucansJungleRules::BoardScale(nivel);
    transform().localScale = {scale, scale, 1};
}

// Returns to a neutral state before each throw. Slots stay closed until ShowBix opens them, so
// taps made during the set-up do not count.
void ToucansJungle::PreNext() {
    if (BixBall) BixBall->SetActive(false);
    if (cannon) cannon->gameObject().SetActive(false);
    ForSlots([](sPoints_MB& s) {
        s.active = false;
        s.input = false;
        s.clickable = false;
    });
    Next();
}

// Sets up one throw in a fixed order: entry side and lane, ball, key deflectors along the route,
// then decoys. The cannon and slots wait for the deflectors to fade: with a fadeTime of 2 they
// come at 2.1 s and 2.45 s.
void ToucansJungle::Next() {
    const int w = columns(), h = rows();
    checkerboard = ToucansBoard(w, h);
    for (auto& b : bouncers)
        if (b) b->SetActive(false);
    BixPos = Random::Range(0, 4);
    // DelayedStart and NewArrangement can both have a PreNext waiting when a game starts. Without
    // this, the later one would wipe the throw being prepared here.
    CancelInvoke("PreNext");  // one throw set-up at a time
    for (auto& b : boxes) Trigger(b.get(), "Normal", "Light");

    const bool vertical = BixPos == kTopSide || BixPos == kBottomSide;
    const int k = Random::Range(0, (vertical ? w : h) - 1);
    entry_ = ToucansJungleRules::Entry(BixPos, k, w, h);
    const ToucansSlot start = ToucansJungleRules::EntrySlot(BixPos, k, w, h);
    entrySlot_ = start;
    if (BixBall) {
        Vector2 p = ToucansJungleRules::SlotPosition(start, w, h) * unit;
        BixBall->transform().localPosition = {p.x, p.y, 0};
        BixBall->transform().localEulerAngles = {};
        if (auto* rb = BixBall->GetComponent<Rigidbody2D>()) rb->set_velocity({0, 0});
    }
    // x, y and dir hold the walker's state between NewBouncer calls, so they must start at the
    // entry.
    x = entry_.x;
    y = entry_.y;
    dir = entry_.dir;

    keys_.clear();
    int placed = 0;
    // The step limit ends the walk even if too few deflectors found a place, so a throw can have
    // fewer keys than the level asks for.
    for (int step = 0; step < ToucansJungleRules::kRouteSteps && placed < numKeyBouncers; ++step)
        placed = NewBouncer(placed, numKeyBouncers);
    // The route is marked before free cells are collected. Otherwise a decoy could land on it and
    // change where the ball leaves.
    ToucansJungleRules::MarkPath(checkerboard, entry_, keys_);

    toRandomize = ToucansJungleRules::FreeCells(checkerboard);
    // Decoys continue from the keys really placed, not from the number wanted: with 3 keys and 2
    // decoys they use bouncers 3 and 4, and no key is moved.
    const int keysPlaced = static_cast<int>(keys_.size());
    if (numRandomBouncers > 0) RandomBouncer(keysPlaced, keysPlaced + numRandomBouncers);
    HotfixBouncer();
    Invoke("CallToucan", fadeTime + 0.1f);
    Invoke("ShowBix", fadeTime + 0.45f);
}

// Moves a pooled deflector to a cell and restarts it; an index outside the pool is ignored.
// Switching it off first gives a clean start even if it was already showing.
void ToucansJungle::PlaceDeflector(int index, int cx, int cy) {
    if (index < 0 || index >= static_cast<int>(bouncers.size()) || !bouncers[static_cast<size_t>(index)])
        return;
    GameObject& b = *bouncers[static_cast<size_t>(index)];
    b.SetActive(false);
    b.SetActive(true);
    if (auto* d = b.GetComponent<sBouncer>()) d->Appear();  // a fresh facing and fade timer
    Vector2 p = ToucansJungleRules::CellPosition(cx, cy, columns(), rows()) * unit;
    b.transform().localPosition = {p.x, p.y, 0};
}

// Advances the route by one step and returns the new count of keys. The deflector is shown before
// Step runs because Step needs its facing as an argument. The pool must hold at least as many
// deflectors as the level has keys.
int ToucansJungle::NewBouncer(int placed, int wanted) {
    ToucansWalker w{x, y, dir};
    const float coin = static_cast<float>(Random::Value());
    const size_t before = keys_.size();
    // The facing is drawn when the deflector appears; it is read back only if one goes here.
    const bool free = checkerboard.at(w.x, w.y) == -1;
    const bool candidate = coin < 0.5f || ToucansJungleRules::LastBeforeEdge(w, columns(), rows());
    bool facing = true;
    if (candidate && free) {
        PlaceDeflector(placed, w.x, w.y);
        if (auto* d = bouncers[static_cast<size_t>(placed)]->GetComponent<sBouncer>()) facing = d->plus();
    }
    int out = ToucansJungleRules::Step(checkerboard, w, placed, wanted, coin, facing, keys_);
    if (keys_.size() > before) {
        const ToucansDeflector& d = keys_.back();
        Transform& t = bouncers[static_cast<size_t>(placed)]->transform();
        // The sign of the x scale stores the facing, and LiveDeflectors reads it back from there,
        // so this must agree with what Step recorded.
        t.localScale = {d.plus ? 2.0f : -2.0f, 2, 1};  // a border may have turned it inward
    }
    x = w.x;
    y = w.y;
    dir = w.dir;
    return out;
}

// Fills pool entries `from` up to but not including `to`. Each chosen cell is removed, so two
// decoys never share one, and the loop stops early when no free cell is left.
void ToucansJungle::RandomBouncer(int from, int to) {
    for (int i = from; i < to && !toRandomize.empty(); ++i) {
        const int pick = Random::Range(0, static_cast<int>(toRandomize.size()));
        const auto cell = toRandomize[static_cast<size_t>(pick)];
        toRandomize.erase(toRandomize.begin() + pick);
        PlaceDeflector(i, cell[0], cell[1]);
    }
}

// Hides any deflector whose y scale is not exactly 2, the height NewBouncer gives to keys. It has
// to run after all placing is done; the exact comparison works because 2 has an exact float value.
void ToucansJungle::HotfixBouncer() {
    for (auto& b : bouncers)
        if (b && b->activeSelf() && b->transform().localScale.y != 2) b->SetActive(false);
}

// Reads the deflectors, keys and decoys alike, back from the scene by reversing the cell layout.
// On a 4 by 4 board, where xx and yy are 1.5, position (-0.5, 1.5) becomes column 1, row 0, as
// rows count down from the top. Rounding absorbs small float errors, and pieces off the board are
// left out.
std::vector<ToucansDeflector> ToucansJungle::LiveDeflectors() const {
    std::vector<ToucansDeflector> out;
    const int w = columns(), h = rows();
    for (const auto& b : bouncers) {
        if (!b || !b->activeSelf()) continue;
        Vector3 p = b->transform().localPosition;
        const int cx = static_cast<int>(std::lround(p.x / unit + xx));
        const int cy = static_cast<int>(std::lround(yy - p.y / unit));
        if (cx < 0 || cy < 0 || cx >= w || cy >= h) continue;
        out.push_back({cx, cy, b->transform().localScale.x >= 0});
    }
    return out;
}

// Traces the deflectors now showing rather than the planned route, so ask before BixOut hides
// them.
ToucansSlot ToucansJungle::ExpectedExit() const {
    return ToucansJungleRules::Exit(columns(), rows(), entry_, LiveDeflectors());
}

void ToucansJungle::CallToucan() {
    if (!cannon) return;
    GameObject& c = cannon->gameObject();
    // The cannon must be active before the pose is triggered at the end, since Trigger skips
    // hidden pieces.
    c.SetActive(true);
    cannon->ReSet();
    for (auto& b : boxes) {
        if (Animator* a = AnimOf(b.get())) {
            a->ResetTrigger("Light");
            a->ResetTrigger("Normal");
        }
    }
    Vector3 b = BixBall ? BixBall->transform().localPosition : Vector3{};
    const char* pose = "LEFT";
    switch (BixPos) {
        case kTopSide:
            c.transform().localScale = {5, 5, 5};
            c.transform().localPosition = {b.x, b.y + 0.35f, 0};
            pose = "DOWN";
            break;
        case kBottomSide:
            c.transform().localScale = {5, 5, 5};
            c.transform().localPosition = {b.x, b.y - 0.4f, 0};
            pose = "UP";
            break;
        case kLeftSide:
            c.transform().localScale = {5, 5, 5};
            c.transform().localPosition = {b.x - 0.25f, b.y - 0.2f, 0};
            break;
        default:
            // The right side reuses the LEFT pose, mirrored by the negative x scale.
            c.transform().localScale = {-5, 5, 5};
            c.transform().localPosition = {b.x + 0.25f, b.y - 0.2f, 0};
            break;
    }
    Trigger(&c, pose);
}

void ToucansJungle::ShowBix() {
    ForSlots([](sPoints_MB& s) {
        s.gameObject().SetActive(true);
        s.active = true;
        s.input = false;
        s.clickable = true;
    });
}

void ToucansJungle::Tapped(sPoints_MB&) {
    // One tap a throw: the other slots stay open (they ignore the ball) but take no second tap.
    ForSlots([](sPoints_MB& s) { s.clickable = false; });
}

void ToucansJungle::DeActivate() {
    ForSlots([](sPoints_MB& s) {
        s.active = false;
        s.clickable = false;
    });
}

void ToucansJungle::LaunchBix() {
    Invoke("ThrowBix", 0.1f);
    if (cannon) cannon->Shoot();
}

Vector3 ToucansJungle::BallVelocity() const {
    // Board cells per second, whatever the board's scale on screen.
    const float s = BixSpeed * unit * transform().lossyScale().y;
    switch (BixPos) {
        case kTopSide:
            return {0, -s, 0};
        case kBottomSide:
            return {0, s, 0};
        case kLeftSide:
            return {s, 0, 0};
        default:
            return {-s, 0, 0};
    }
}

void ToucansJungle::ThrowBix() {
    if (!BixBall) return;
    BixBall->SetActive(true);
    // Zero marks the ball as flying and starts the flight timer; BixHit sets it back to -1.
    extra_time = 0;
    if (auto* rb = BixBall->GetComponent<Rigidbody2D>()) rb->set_velocity(BallVelocity().xy());
}

void ToucansJungle::FadeOut() {
    Invoke("NextLevel", 1);
}

bool ToucansJungle::Acierto() {
    const bool up = GameControllerClass::Acierto();
    if (up) {
        // Drops every delayed call of the finished level, so this must come before BixHit queues
        // its own.
        CancelInvoke();
        if (nivel > 0) iniciar = true;
    }
    return up;
}

// Scores a throw and queues what follows. BixOut clears the board at 0.5 s; a new throw is set up
// at 0.75 s, or NextLevel runs at 1 s after a level-up. An error never raises the level.
void ToucansJungle::BixHit(bool correct) {
    if (ended()) return;  // a ball still flying when the clock ran out counts nothing
    const bool up = correct ? Acierto() : (Error(), false);
    extra_time = -1;
    Invoke("BixOut", 0.5f);
    if (up)
        FadeOut();
    else
        Invoke("PreNext", 0.75f);
}

void ToucansJungle::BixOut() {
    Trigger(BixFed.get(), "OUT");
    Invoke("BixOff", 0.5f);
    ForSlots([&](sPoints_MB& s) { Trigger(&s.gameObject(), "Appear"); });
    for (auto& b : boxes)
        if (b && b->activeSelf()) Trigger(b.get(), "Normal", "Light");
    for (auto& b : bouncers)
        if (b && b->activeSelf()) b->SetActive(false);
}

void ToucansJungle::BixOff() {
    if (BixFed) BixFed->SetActive(false);
}

void ToucansJungle::Update() {
    // A negative extra_time means no ball is in flight, and the normal clock step runs.
    if (extra_time >= 0) {
        // The clock holds while the ball flies: only thinking time is charged, and the game cannot end
        // on flight time. The play's length still counts the flight.
        extra_time += Time::deltaTime();
        if (iniciar && !ended() && TOI) TOI->tiempo += Time::deltaTime();
        // A ball that reaches no slot in time counts as an error, so the game cannot wait on it
        // forever.
        if (extra_time > ToucansJungleRules::kLostFlight) {
            if (BixBall) BixBall->SetActive(false);
            BixHit(false);
        }
        return;
    }
    ClockStep();
}

// Maps the names given to Invoke to methods, with the base class's table behind it. A new delayed
// step, or a renamed one, needs its entry here.
const MethodTable& ToucansJungle::Methods() const {
    static const MethodTable table = MethodTable::Of<ToucansJungle>(
        {
            {"DelayedStart", &ToucansJungle::DelayedStart},
            {"NextLevel", &ToucansJungle::NextLevel},
            {"NewArrangement", &ToucansJungle::NewArrangement},
            {"PreNext", &ToucansJungle::PreNext},
            {"CallToucan", &ToucansJungle::CallToucan},
            {"ShowBix", &ToucansJungle::ShowBix},
            {"DeActivate", &ToucansJungle::DeActivate},
            {"ThrowBix", &ToucansJungle::ThrowBix},
            {"FadeOut", &ToucansJungle::FadeOut},
            {"BixOut", &ToucansJungle::BixOut},
            {"BixOff", &ToucansJungle::BixOff},
        },
        &GameControllerClass::Methods());
    return table;
}

}  // namespace bix
