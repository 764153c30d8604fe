#pragma once
#include <vector>

#include "platform/core/Color.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"

namespace bix {

class Sprite;

// A burst of paper pieces that fly up from the object, tumble and fall, each time it is shown.
class Confetti : public Component {
public:
    int pieces = 60;
    float lifetime = 2.6f;
    float speed = 1400;    // units per second at the start
    float gravity = 1800;  // units per second squared
    Vector2 pieceSize{34, 20};
    int sortingOrder = 450;
    std::vector<Color> colors = {Color::FromHex("#FF8A1F"), Color::FromHex("#4CC35A"),
                                 Color::FromHex("#FF5C8A"), Color::FromHex("#8E5BD9"),
                                 Color::FromHex("#FFC928"), Color::FromHex("#46A6E3")};

    int alive() const;

    void OnEnable() override;
    void Update() override;

private:
    struct Piece {
        Ref<Sprite> sprite;
        Vector2 velocity;
        float spin = 0;
        float age = 0;
    };
    std::vector<Piece> pieces_;
};

}  // namespace bix
