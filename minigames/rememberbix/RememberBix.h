#pragma once
#include <string>
#include <vector>

#include "core/ui/AudioController.h"
#include "game/gameplay/GameControllerClass.h"
#include "minigames/rememberbix/BixToRemember.h"
#include "platform/core/Color.h"

namespace bix {

class Animator;
class Label;
class PhotoBix;

// The names-and-faces game: a character is introduced by name, then a name is asked and four photos
// shown; the player taps the one of that name. Enough right answers bring the next character, and the
// questions draw from everyone met so far.
class RememberBix : public GameControllerClass {
public:
    static inline Ref<RememberBix> _re;

    std::vector<std::string> names;
    std::vector<Color> bix_body_colors;
    std::vector<std::string> bix_hat;   // hair styles 0-8, then hats
    std::vector<std::string> bix_face;  // head items
    std::vector<BixToRemember> bixs;    // the cast, in order of introduction
    int bixs_to_remember = 1;
    Ref<Label> ThisIsName, WhoIsName;
    Ref<PhotoBix> ini_photo;
    std::vector<Ref<PhotoBix>> photo_answers;
    BixToRemember current_bix;
    int questions = 1;
    Ref<Animator> anim;
    Clip snd_hit, snd_error, snd_niceto;
    int prev_bix = -1;
    bool init = false;
    Ref<PhotoBix> pc;
    bool niceto = false;

    bool Input(const BixToRemember& b);
    void NiceToMeetYou();
    void NewQuestion();
    void NoSe();
    void ThisIs();
    BixToRemember AddNewBix();
    void BuildCast();

    void Start() override;
    const MethodTable& Methods() const override;

private:
    void Dress(PhotoBix& card, const BixToRemember& b);
    void Play(const Clip& c);
};

}  // namespace bix
