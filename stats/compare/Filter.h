#pragma once
// The comparison filter: the pop-up in which the player picks a population dimension (age,
// profession, country, studies or gender) and one value of it. One filter serves the three
// comparisons; the one that opened it is `is_cap` (0 or less the intelligences, 1 the capacities,
// any other the games). Each dimension fills the picker with its own list of values.
#include <string>
#include <vector>

#include "platform/core/Color.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace bix {

class ComparativaBase;
class GameObject;
class Label;
class ListOfStrings;

class Filter : public Component {
public:
    Ref<Label> title;                               // the chosen dimension's name
    std::string filter = "edad";                    // its key, sent as "media"
    std::vector<Ref<GameObject>> btn_filter_anims;  // one button per dimension, CompareMath order
    Ref<ListOfStrings> los;                         // the value picker
    Ref<GameObject> ApplyBtn;                       // shown only while a value is chosen
    Ref<GameObject> error;                          // the last comparison could not be loaded
    int type = 0;                                   // the chosen dimension, 0-4
    Ref<ComparativaBase> intel_comp, cap_comp, game_comp;
    int is_cap = 0;
    int idx = -1;     // the chosen value, -1 for none
    std::string str;  // its label, which the comparisons show for the population
    Color btnOn = Color::FromHex("#8E5BD9"), btnOff = Color::FromHex("#DCE3F0");
    Color captionOn = Color::white(), captionOff = Color::FromHex("#2B2350");

    void SELECT_AGE() { Select(0); }
    void SELECT_JOB() { Select(1); }
    void SELECT_COUNTRY() { Select(2); }
    void SELECT_STUDIES() { Select(3); }
    void SELECT_GENDER() { Select(4); }
    void Select(int no);  // a dimension button: its title, its own list, no value chosen
    void select_filter_anim(int no);
    void Chosen(const std::string& key);  // a row of the picker
    void COMPARE();
    void CLOSE();
    void ShowError(bool on);

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void Update() override;

private:
    ComparativaBase* Served() const;
    void Fill();
    void Mark();
};

}  // namespace bix
