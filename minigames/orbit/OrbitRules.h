#pragma once
#include <array>
#include <string>

namespace bix {

// One row of the orbit game's own ladder.
struct OrbitRow {
    std::array<int, 3> planets;  // "Blue", "Green", "Red"
    std::array<int, 3> shots;
    int direction;  // 1 one way, -1 the other, 2 at random per board
    float speed;    // degrees per second
    float size;     // planet scale
    float perHit, perError;
    int boardsFactor;
};

// The orbit game's pure rules: the ladder, the rotation of a board, the mark that raises the row, which
// cannon takes which colour, the touch strip of a cannon, and whether a board is over.
class OrbitRules {
public:
    static constexpr int kRows = 28;  // 0 to 26, and the last row for 27 and above
    static constexpr float kShotSpeed = 2.7f;
    static constexpr float kShotStartY = -0.74f;
    static constexpr float kTopY = 0.8f;

    static const char* SlotName(int slot);       // "Blue", "Green", "Red"; "" out of range
    static int SlotOf(const std::string& name);  // -1 for any other name

    // The row of `custom_lvl`, with every slot's shots raised to at least its planets.
    static OrbitRow Row(int custom_lvl);
    // Degrees per second for a direction and a draw in [0, 100) (used by direction 2 only).
    static float RotateSpeed(int direction, float speed, int draw);
    static int NextMark(const OrbitRow& row);  // boards factor x all planets of the row
    static int TotalPlanets(const OrbitRow& row);

    // The slot each cannon takes (left, centre, right; -1 hidden) from the slots that have shots.
    static std::array<int, 3> Arm(const std::array<int, 3>& shots);

    // Whether a touch at world x counts for a cannon at `cannonX` whose parent has x scale `s`.
    static bool InStrip(float touchX, float touchY, float cannonX, float s);

    enum class Board { Cleared, Lost, Going };
    // `left[slot]`: planets of that slot still in play; `ammo[cannon]` and `armed[cannon]`: the cannons.
    static Board State(const std::array<int, 3>& left, const std::array<int, 3>& armed,
                       const std::array<int, 3>& ammo);
};

}  // namespace bix
