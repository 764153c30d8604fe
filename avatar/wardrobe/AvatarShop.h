#pragma once
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "avatar/wardrobe/WardrobeRules.h"
#include "platform/core/Color.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"

namespace bix {

class AvatarShop;
class GameObject;
class Label;
class LookRig;
class ScrollView;
class Sprite;
class Transform;

// One tile of the wardrobe's grid: the item's drawing, its price tag (or "Code"), the wear mark of an
// owned item and the "new" tag. A tap tries it on or wears it.
class AvatarDeal : public Component {
public:
    int idx = 0, code = 0, price = 0;
    std::string type;  // the category word
    bool owned = false, selected = false;
    Ref<Sprite> square;
    Color square_on = Color::FromHex("#FFC928"), square_off = Color::white();
    Ref<GameObject> EQUIP_btn, PRICE_tag, NEW_tag, code_icon, coin_icon;
    Ref<Label> price_label;
    Ref<Sprite> strip;
    Ref<AvatarShop> shop;

    AvatarDeal& SetDeal(int idx, const std::string& type, int price, bool owned, bool isNew);
    void SELECT();
    void DESELECT();
    void Click();
    const MethodTable& Methods() const override;

private:
    bool tagShown_ = false;
};

// The wardrobe over the home page: the items of one category at a time as tiles, tried on the home
// page's own mascot, worn when owned and bought with zanuis. A purchase is made only once the data
// service took it (the reply is the new balance); a refusal, no answer or too few zanuis change
// nothing and say so. The look is saved as soon as it changes, so a kill never loses it.
class AvatarShop : public Component {
public:
    static inline Ref<AvatarShop> _shop;
    static constexpr int kTapEffect = 1, kDoneEffect = 2, kErrorEffect = 7;
    static constexpr const char* kRemoveSound = "audio/wardrobe/remove.ogg";

    // The screen's parts, put together by its builder.
    Ref<Label> items_gotten;
    Ref<LookRig> bix;  // the try-on rig: the home page's mascot
    WardrobePrices prices = WardrobePrices::Stock();
    std::vector<Ref<GameObject>> tabs;        // 0 body, 1 patch 1, 2 patch 2, 3 hair, 4 face
    std::vector<Ref<GameObject>> tab_groups;  // 0 colours, 1 hair and faces
    std::vector<Ref<GameObject>> dock;        // 0 colours, 1 hair, 2 costumes, 3 islands
    Color tab_on = Color::FromHex("#FF8A1F"), tab_off = Color::FromHex("#9AA3B5");
    Color dock_on = Color::FromHex("#FFC928"), dock_off = Color::FromHex("#8E5BD9");
    Ref<GameObject> Grid;
    Ref<ScrollView> scroll;
    Ref<GameObject> Buy_Now, Btn_Code, Remove_deal, CloseBtn, Load_SVG, star_explosion;
    Ref<Label> price_tag;
    // The purchase panel.
    Ref<GameObject> confirm, confirm_btn, Load_buy;
    Ref<Label> confirm_price, message;
    Ref<GameObject> confirm_preview;  // holds a copy of the tile being bought
    int previewLift = 200;            // how far above the grid the panel's drawings stand
    // Makes a tile under the grid; the builder's (the drawings are the scene's).
    std::function<AvatarDeal*(AvatarShop&, Transform& grid, const WardrobeRules::Tile&)> makeTile;

    std::string position;  // the open category's word
    Ref<AvatarDeal> equip, actualDeal;
    bool tutorial = false;  // the first-run form: no experience, and closing leads the tutorial on

    // Categories.
    void Load_Color_Cuerpo();
    void Load_Color_Manchas1();
    void Load_Color_Manchas2();
    void Load_Pelo();
    void Load_Cabezas();
    void Load_Disfraz();
    void Load_Islas();
    void Dock(int i);  // a dock button: 0 colours, 1 hair, 2 costumes, 3 islands
    void Dock0() { Dock(0); }
    void Dock1() { Dock(1); }
    void Dock2() { Dock(2); }
    void Dock3() { Dock(3); }

    void Equip(AvatarDeal& tile);
    void BuyEquipItem();  // opens the purchase panel for the item tried on
    void ConfirmBuy();    // the panel's button: sends the purchase
    void CloseConfirm();
    void Remove();
    void UnEquip();
    void ExitMenu();
    bool buying() const { return buying_; }
    int openCode() const { return open_; }
    const std::vector<Ref<AvatarDeal>>& tiles(int code) const { return lists_.at(static_cast<size_t>(code)); }

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;
    const MethodTable& Methods() const override;

private:
    bool Locked() const;
    void Open(int code, int group, int tab, bool removable);
    void Unload();
    void MarkDock(int i);
    void Fill(int code);
    void Counter();
    void DressRig(const AvatarDeal& tile);
    void RigStep();
    void SparkleOut();
    static constexpr int kColumns = 4;
    void Refused(const std::string& term);
    void SaveLook();
    Routine Call_Buy(int tipo, int idx, int zanuis, std::string producto);
    std::array<std::vector<Ref<AvatarDeal>>, 9> lists_;
    std::array<bool, 9> built_{};
    int open_ = -1;
    bool buying_ = false;
};

}  // namespace bix
