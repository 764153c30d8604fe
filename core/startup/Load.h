#pragma once
#include <memory>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace bix {

class Label;
class Transform;
class GameObject;
struct AsyncOperation;

// The loading screen: start-up progress, then the load of the scene the profile chooses. Other scenes
// carry it too; the game card shows it to launch a game.
class Load : public Component {
public:
    Ref<GameObject> Fill;      // the progress fill: a fill sprite's amount, else its x scale
    Ref<GameObject> BackFill;  // not driven
    Ref<Label> percentil;
    Ref<Label> percentil_text;

    void Activ();
    void Check();

    // The scene the profile's state leads to, or -1 while it must wait for the experience.
    static int NextScene(const std::string& load, int level, int exp);

    void Start() override;
    const MethodTable& Methods() const override;

private:
    void Show(int percent, float fill);
    Routine LoadScene(int index);
    bool loading_ = false;
};

}  // namespace bix
