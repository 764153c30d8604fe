#pragma once
#include <array>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"

namespace bix {

class GameObject;
class Label;
class Sprite;
class TweenScale;
struct Logro;

// The banner that drops in when an achievement reaches a tier, in whatever scene the player is:
// its title and the trophy of the tier reached, for 5.5 s after the last one. Sits on an object that
// stays active; the banner itself is `banner`.
class LogrosBanner : public Component {
public:
    static constexpr float kShowSeconds = 5.5f, kHideSeconds = 0.5f;
    static constexpr int kJingleEffect = 8;

    Ref<GameObject> banner;
    Ref<Label> notif_text;
    Ref<TweenScale> notif_tween;
    Ref<Sprite> notif_svg;
    std::array<std::string, 3> trofis_svg{"Logros/trophy_1.svg", "Logros/trophy_2.svg",
                                          "Logros/trophy_3.svg"};

    void PopLogro(const Logro& l);
    void UnpopLogro();
    void DeactivNotif();

    void Start() override;
    void OnDestroy() override;
    const MethodTable& Methods() const override;

    // Whether this scene's banner is on screen (dropping in, shown or on its way out): a pop-up that
    // takes the same place at the top waits for it rather than covering it.
    static bool Showing();

    // "¡Logro conseguido!" and the title in quotes, on two lines.
    static std::string BannerText(const Logro& l);
    // The trophy of the tier just reached: 0 while none is collected, 1 with one, 2 otherwise.
    static int TrophyIndex(const Logro& l);

private:
    static inline Ref<LogrosBanner> current_;
    Subscription obtained_;
};

}  // namespace bix
