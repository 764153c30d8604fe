/*
 * Start builds a ranked list: one row per friend from the prefab, sorted by percentage, then
 * numbered, with medal colours for the first three. Separately, Draw picks up to three distinct
 * game numbers from a generator seeded by date, and NUMBERS logs them.
 */
#include "game/gameplay/ChallengePrototypes.h"

#include <algorithm>
#include <cstdio>

#include "core/startup/GameOfTheDay.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/SceneManager.h"
#include "platform/core/World.h"
#include "platform/render/Label.h"
#include "platform/render/Sprite.h"

namespace bix {

// Null when the rank label is unset, has no parent, or its parent carries no sprite, so callers
// must check.
Sprite* challenge_friend::medal() const {
    Label* l = rank.get();
    Transform* parent = l ? l->transform().parent() : nullptr;
    return parent ? parent->gameObject().GetComponent<Sprite>() : nullptr;
}

std::string GameChallenger::RowName(int percentage) {
    char buf[16];
    // The zero padding keeps text order equal to number order: 85 gives 09915 and 100 gives 09900,
    // which sorts first.
    std::snprintf(buf, sizeof buf, "%05d", 10000 - percentage);
    return buf;
}

void GameChallenger::Start() {
    Transform* parent = scroll ? &scroll->transform() : &transform();
    for (const BixToChallenge& f : bixfriends) {
        GameObject* made = Prefabs::Instantiate(rowPrefab, parent);
        // A failed instance ends the loop, but the rows made so far are still ranked below.
        if (!made) break;
        GameObject& go = *made;
        go.name = RowName(f.percentage);
        go.transform().localScale = Vector3::one();
        auto* row = go.GetComponent<challenge_friend>();
        if (!row) continue;
        if (Label* l = row->name.get()) l->set_text(f.name);
        if (Label* l = row->percentage.get()) l->set_text(std::to_string(f.percentage) + "%");
        row->pos = f.percentage;
        go.SetActive(true);
        obj_friends.emplace_back(*row);
    }
    // Ranks can be given only once all rows exist. The sort is not stable, so friends with equal
    // percentages may end up in either order.
    std::sort(obj_friends.begin(), obj_friends.end(),
              [](const Ref<challenge_friend>& a, const Ref<challenge_friend>& b) { return a->pos > b->pos; });
    const Color medals[3] = {first, second, third};
    for (size_t i = 0; i < obj_friends.size(); ++i) {
        challenge_friend* row = obj_friends[i].get();
        if (Label* l = row->rank.get()) l->set_text(std::to_string(i + 1));
        if (Sprite* m = row->medal()) {
            m->set_enabled(i < 3);
            if (i < 3) m->color = medals[i];
        }
        row->transform().SetSiblingIndex(static_cast<int>(i));
    }
    if (GameObject* t = template_row.get()) World::Get().Destroy(*t);
}

std::vector<int> RandomNumbersDate::Draw(int day, int month, int year, int no_games) {
    // The generator's state is shared, so it is saved here and put back below; otherwise the date
    // seed would disturb the sequence that other code draws from.
    Random::State saved = Random::GetState();
    Random::InitState(GameOfTheDay::Seed(year, month, day));
    std::vector<int> left;
    for (int i = 0; i < no_games; ++i) left.push_back(i);
    std::vector<int> drawn;
    // Each pick leaves the pool, so no number repeats; with two games the loop stops after two
    // picks.
    while (drawn.size() < 3 && !left.empty()) {
        const int at = Random::Range(0, static_cast<int>(left.size()));
        drawn.push_back(left[static_cast<size_t>(at)]);
        left.erase(left.begin() + at);
    }
    Random::SetState(saved);
    return drawn;
}

void RandomNumbersDate::NUMBERS() {
    const std::vector<int> drawn = Draw(day, month, year, no_games);
    for (int n : drawn) Log("Game: " + std::to_string(n));
    if (drawn.size() < 3) LogWarning("Solo hay " + std::to_string(no_games) + " juegos para tres sorteos");
}

const MethodTable& RandomNumbersDate::Methods() const {
    static const auto table = MethodTable::Of<RandomNumbersDate>({{"NUMBERS", &RandomNumbersDate::NUMBERS}});
    return table;
}

}  // namespace bix
