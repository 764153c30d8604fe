/*
 * Assembles one customer from sprites: a figure, and above it a bubble holding two cups and a
 * carrot count with its patience bar. Build returns pointers to the parts that callers tint, fill
 * in or switch, and leaves the remaining drawings to the node tree. Lengths are multiplied by the
 * unit while draw orders are not, so one layout serves both world and UI sizes. The drawings take
 * orders from the given one up to 8 above it, a span that callers must keep free.
 */
#include "minigames/drinkbix/CustomerArt.h"

#include <string>

#include "game/gameplay/BuildKit.h"
#include "platform/core/GameObject.h"
#include "platform/render/Label.h"
#include "platform/render/Sprite.h"

namespace bix {
namespace {

const std::string kArt = "Games/DrinkBix/";

Sprite& Draw(Transform* parent, const char* name, const char* file, float w, float h, float x, float y,
             float u, int order) {
    // Size and position scale alike, which keeps the proportions: a width of 0.24 is 0.24 at unit
    // 1 and 204 at unit 850.
    return BuildKit::MakeSprite(parent, name, kArt + file, {w * u, h * u}, {x * u, y * u, 0}, order);
}

// A cup in the bubble with its juice, which fills from the bottom, and the sparkle of a ready drink.
GameObject& Cup(Transform* bubble, const char* name, const char* file, float w, float h, float u, int order) {
    Sprite& cup = Draw(bubble, name, file, w, h, 0, 0.01f, u, order + 1);
    // The juice is inset in the glass and drawn over it, so it keeps its colour.
    Sprite& juice =
        Draw(&cup.transform(), "Juice", "juice.svg", w * 0.68f, h * 0.72f, 0, -h * 0.41f, u, order + 2);
    // With the pivot on the bottom edge, the y of -0.41 h places the juice's floor, and scaling y
    // from 0 to 1 raises its surface to 0.31 h. It starts at 0, an empty glass.
    juice.pivot = {0.5f, 0};
    juice.preserveAspect = false;
    juice.transform().localScale = {1, 0, 1};
    Sprite& spark =
        Draw(&cup.transform(), "Sparkle", "sparkle.svg", 0.07f, 0.07f, w * 0.55f, h * 0.4f, u, order + 3);
    spark.gameObject().SetActive(false);
    return cup.gameObject();
}

}  // namespace

CustomerArt::Parts CustomerArt::Build(Transform* parent, const char* name, Vector3 at, float u, int order) {
    Parts p;
    GameObject& root = BuildKit::Node(parent, name, at);
    p.root = &root;
    Transform* r = &root.transform();

    GameObject& figure = BuildKit::Node(r, "Figure");
    Transform* f = &figure.transform();
    Draw(f, "Body", "body.svg", 0.25f, 0.185f, 0, -0.15f, u, order);
    // Ears sit behind the head and patches in front of it. Both pairs are returned separately by
    // side so that each side can have its own colour.
    p.earLeft = &Draw(f, "EarL", "ear_left.svg", 0.085f, 0.105f, -0.1f, 0.085f, u, order + 1);
    p.earRight = &Draw(f, "EarR", "ear_right.svg", 0.085f, 0.105f, 0.1f, 0.085f, u, order + 1);
    Draw(f, "Head", "head.svg", 0.24f, 0.22f, 0, 0, u, order + 2);
    p.hair = &Draw(f, "Hair", "hair_0.svg", 0.12f, 0.075f, 0, 0.115f, u, order + 3);
    p.patchLeft = &Draw(f, "PatchL", "patch.svg", 0.07f, 0.07f, -0.048f, 0.01f, u, order + 3);
    p.patchRight = &Draw(f, "PatchR", "patch.svg", 0.07f, 0.07f, 0.048f, 0.01f, u, order + 3);
    Draw(f, "Eyes", "eyes.svg", 0.13f, 0.052f, 0, 0.012f, u, order + 4);
    Draw(f, "MouthIdle", "mouth_idle.svg", 0.07f, 0.035f, 0, -0.06f, u, order + 4);
    Draw(f, "MouthHappy", "mouth_happy.svg", 0.07f, 0.035f, 0, -0.062f, u, order + 4)
        .gameObject()
        .SetActive(false);
    Draw(f, "MouthSad", "mouth_sad.svg", 0.07f, 0.035f, 0, -0.062f, u, order + 4)
        .gameObject()
        .SetActive(false);

    GameObject& bubble = BuildKit::Node(r, "Bubble", {0, 0.27f * u, 0});
    Transform* b = &bubble.transform();
    Draw(b, "Art", "bubble.svg", 0.3f, 0.23f, 0, 0, u, order + 5);
    // Both cups share one spot and are returned active, so the caller has to hide the one that is
    // not wanted.
    p.smallCup = &Cup(b, "SmallCup", "cup_small.svg", 0.085f, 0.105f, u, order + 5);
    p.bigCup = &Cup(b, "BigCup", "cup_big.svg", 0.09f, 0.135f, u, order + 5);

    GameObject& number = BuildKit::Node(b, "Number");
    p.number = &number;
    Transform* n = &number.transform();
    Draw(n, "Carrot", "carrot.svg", 0.06f, 0.085f, -0.06f, 0.03f, u, order + 7);
    // The label starts empty because the count belongs to the caller.
    p.count = &BuildKit::MakeLabel(n, "Count", "", 0.085f * u, {0.05f * u, 0.03f * u, 0}, order + 7,
                                   Color::FromHex("#2B2350"));
    p.count->style = FontStyle::Bold;
    p.timer = &Draw(n, "Timer", "timer.svg", 0.23f, 0.04f, 0, -0.05f, u, order + 6);
    p.timer->preserveAspect = false;
    p.timerTop = &Draw(n, "TimerTop", "timer_top.svg", 0.21f, 0.024f, -0.105f, -0.05f, u, order + 7);
    // The bar is 0.21 wide and its left edge sits at -0.105, so it is centred at full size and
    // shrinks towards the left when its x scale falls. The backing of 0.23 leaves a rim of 0.01 at
    // each end.
    p.timerTop->pivot = {0, 0.5f};
    p.timerTop->preserveAspect = false;
    number.SetActive(false);
    return p;
}

}  // namespace bix
