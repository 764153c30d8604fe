// The digit keypad's key template, instantiated by the keypad for keys 1-9.
#include "game/gameplay/BuildKit.h"
#include "minigames/keypads/sKeyPad_button.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/render/Label.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Button.h"

namespace bix {
namespace {

void BuildDigitKey(GameObject& root) {
    auto& s = root.Add<Sprite>("Games/TowerCount/key.svg", Vector2{180, 180});
    s.sortingOrder = 50;
    auto& k = root.Add<sKeyPad_button>();
    auto& b = root.Add<Button>();
    // The click finds its handler by name, so "Pressed" must stay in sKeyPad_button::Methods.
    b.AddOnClick(k, "Pressed");
    // The shadow sits six units below the digit and is sorted between the key face (50) and the
    // digit (52). Both labels start as "0" until sKeyPad_button::Start writes the real number.
    Label& shadow =
        BuildKit::MakeLabel(&root.transform(), "Shadow", "0", 96, {0, 2, 0}, 51, Color::FromHex("#B8834A"));
    shadow.style = FontStyle::Bold;
    Label& text =
        BuildKit::MakeLabel(&root.transform(), "Text", "0", 96, {0, 8, 0}, 52, Color::FromHex("#2E2A4F"));
    text.style = FontStyle::Bold;
    k.text = Ref<Label>(text);
    k.shadow_text = Ref<Label>(shadow);
}

}  // namespace

BIX_REGISTER_PREFAB("Keypads/DigitKey", BuildDigitKey);

}  // namespace bix
