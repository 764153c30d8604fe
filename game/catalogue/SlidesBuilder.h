#pragma once
#include <string>
#include <vector>

namespace bix {

class GameObject;
class NTutorial;
class Transform;

// The frame every game's how-to-play slides share: title, picture card, page dots, next and previous,
// the text panel, Play and close. A game's intro adds its pictures under picturesRoot, one group per
// slide named "Slide0", "Slide1", ..., and names the animator that moves between them.
class SlidesBuilder {
public:
    struct Frame {
        NTutorial* tutorial = nullptr;
        Transform* picturesRoot = nullptr;  // centred in the picture card, UI pixels
        GameObject* slides = nullptr;       // the object that carries NTutorial and its animator
    };
    static Frame Build(GameObject& root, const std::string& gameName, int slides, std::vector<float> waits,
                       const std::string& animatorPath);
    static constexpr float kCardWidth = 760, kCardHeight = 640;
};

}  // namespace bix
