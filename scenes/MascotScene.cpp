// Sheets of mascot rigs, for checking the mascot's art at a glance and in tests: every costume, hair,
// hat and face, and the palettes. "mascot" is the whole sheet; "mascot_costumes" the costumes large.
#include <functional>
#include <string>
#include <vector>

#include "avatar/renderer/BixAvatar.h"
#include "avatar/renderer/BixAvatarRig.h"
#include "avatar/renderer/BixAvatar_Ctrl.h"
#include "platform/core/SceneManager.h"
#include "platform/render/Camera.h"
#include "platform/render/Label.h"
#include "platform/render/Shape.h"
#include "platform/render/Sprite.h"
#include "platform/render/UIRoot.h"

namespace bix {
namespace {

const Color kSky = Color::FromHex("#2E8CCC");
const Color kCream = Color::FromHex("#FFF6E5");
const Color kInk = Color::FromHex("#2B2350");

// A rig of the sheets: someone else's look, standing still.
BixAvatar& SheetRig(Transform& parent, float height) {
    LookRigOptions o;
    o.height = height;
    o.ownLook = false;
    o.idle = false;
    o.base_order = 10;
    return BixAvatarRig::Create(parent, o);
}

// Lays headings and rows down one column of the sheet. y is the shared cursor: Heading and Row
// each place things at it and then lower it, so sections appear in the order of the calls and need
// not know how tall the one before was.
struct Sheet {
    Scene& s;
    Transform& ui;
    float cell, rigHeight;
    int columns;
    float y;

    void Heading(const char* name, const char* text) {
        GameObject& go = s.Create(name, &ui);
        go.transform().localPosition = {-510, y, 0};
        Label& l = go.Add<Label>(text, 38, kCream);
        l.style = FontStyle::Bold;
        l.pivot = {0, 0.5f};
        l.align = Label::Align::Left;
        // With rigs of 112 this lowers y by 34 + 61.6 = 95.6, so a heading at 920 puts the centre
        // of its first row at 824.4. Row sets its rigs 0.45 of their height below the cell's
        // centre, which leaves the other 0.55 above it.
        y -= 34 + rigHeight * 0.55f;  // the rigs of the next row stand below the heading
    }

    // One rig per look, in rows; each cell says what it shows.
    void Row(const std::string& group, const std::vector<AvatarLook>& looks,
             const std::vector<std::string>& tags) {
        GameObject& g = s.Create(group, &ui);
        // Centres a full row on x 0: nine columns of 118 start at -472 and end at 472. A last row
        // that is not full keeps to the left.
        const float left = -cell * static_cast<float>(columns - 1) / 2;
        for (size_t i = 0; i < looks.size(); ++i) {
            const int col = static_cast<int>(i) % columns, line = static_cast<int>(i) / columns;
            GameObject& c = s.Create(group + std::to_string(i), &g.transform());
            c.transform().localPosition = {left + cell * static_cast<float>(col),
                                           y - cell * static_cast<float>(line), 0};
            GameObject& plate = s.Create("Plate", &c.transform());
            plate.transform().localPosition = {0, -rigHeight * 0.42f, 0};
            plate.Add<Shape>(Shape::Kind::Circle, Vector2{cell * 0.8f, cell * 0.2f}, Color(1, 1, 1, 0.18f));
            BixAvatar& rig = SheetRig(c.transform(), rigHeight);
            rig.transform().localPosition = {0, -rigHeight * 0.45f, 0};
            rig.SetLook(looks[i]);
            GameObject& tag = s.Create("Tag", &c.transform());
            tag.transform().localPosition = {cell * 0.5f - 8, rigHeight * 0.5f, 0};
            Label& l = tag.Add<Label>(tags[i], 24, kCream);
            l.pivot = {1, 1};
            l.align = Label::Align::Right;
            l.sortingOrder = 40;
        }
        // Rounds up: 12 looks in nine columns make (12 + 8) / 9 = 2 lines. With rigs of 112 the
        // cursor then ends 236 - 33.6 = 202.4 below the first row's centre.
        const int lines = (static_cast<int>(looks.size()) + columns - 1) / columns;
        y -= cell * static_cast<float>(lines) - rigHeight * 0.3f;
    }
};

AvatarLook Plain(int body = 0) {
    AvatarLook l;
    l.av_body = body;
    return l;
}

void Frame(Scene& s) {
    GameObject& cam = s.Create("Main Camera");
    cam.Add<Camera>().backgroundColor = kSky;
    // The controller persists, so it is made only when none exists yet; a second sheet built in
    // the same run uses the first one's.
    if (!BixAvatar_Ctrl::_ctrl) s.CreatePersistent("BixAvatar_Ctrl").Add<BixAvatar_Ctrl>();
}

// A heading and a row of rigs, one for each value from..to-1, tagged with the value.
void Section(Sheet& sheet, const std::string& group, const char* heading, int from, int to,
             const std::function<AvatarLook(int)>& look) {
    std::vector<AvatarLook> looks;
    std::vector<std::string> tags;
    // looks and tags grow together, which keeps the equal lengths Row needs. An empty range still
    // leaves its heading.
    for (int v = from; v < to; ++v) {
        looks.push_back(look(v));
        tags.push_back(std::to_string(v));
    }
    sheet.Heading((group + "Heading").c_str(), heading);
    sheet.Row(group, looks, tags);
}

AvatarLook Costume(int c) {
    // Bodies repeat after twelve: costume 13 gets body 1.
    AvatarLook l = Plain(c % 12);
    l.av_costume = c;
    return l;
}

void BuildMascot(Scene& s) {
    Frame(s);
    GameObject& root = s.Create("UI Root");
    root.Add<UIRoot>();
    Sheet sheet{s, root.transform(), 118, 112, 9, 920};
    const LookLimits& limits = LookLimits::Stock();
    Section(sheet, "Costume", "Costumes", 0, limits.costumes, Costume);
    Section(sheet, "Hair", "Hair", 0, AvatarLook::kHairDrawings, [](int h) {
        AvatarLook l = Plain(h);
        l.av_hair = h;
        return l;
    });
    // Hats share av_hair with the hair drawings and take the numbers after them, so the first tag
    // here is kHairDrawings, not 0.
    Section(sheet, "Hat", "Hats", AvatarLook::kHairDrawings, limits.hairs, [](int h) {
        AvatarLook l = Plain(h % 12);
        l.av_hair = h;
        return l;
    });
    Section(sheet, "Face", "Faces", 0, limits.faces, [](int f) {
        AvatarLook l = Plain((f + 3) % 12);
        l.av_head = f;
        return l;
    });
    Section(sheet, "Colour", "Colours and patches", 0, limits.colours, [](int b) {
        AvatarLook l = Plain(b);
        l.av_patch1 = (b + 5) % 12;
        l.av_patch2 = b % 3 == 0 ? b : -1;  // the body's own colour, darkened; or no patch
        return l;
    });

    // The islands the home page shows, each with a mascot standing on it.
    sheet.Heading("IslandsHeading", "Islands");
    GameObject& islands = s.Create("Islands", &root.transform());
    for (int i = 0; i < limits.islands; ++i) {
        GameObject& c = s.Create("Island" + std::to_string(i), &islands.transform());
        // Steps of 170 from -425 centre six islands, the last at 425. Nothing lowers sheet.y
        // afterwards, so a section added below must do that first.
        c.transform().localPosition = {-425 + 170.0f * static_cast<float>(i), sheet.y - 40, 0};
        Sprite& isle = c.Add<Sprite>("Avatar/Islas/isla_" + std::to_string(i) + ".svg", Vector2{166, 93});
        isle.sortingOrder = 5;
        BixAvatar& rig = SheetRig(c.transform(), 80);
        // Comes to about 15 above the middle of the sprite, which is 93 high.
        rig.transform().localPosition = {0, 93 * (0.5f - 190.0f / 560), 0};  // on the island's top
        AvatarLook l = Plain(i * 2);
        l.av_hair = i;
        rig.SetLook(l);
    }
}

void BuildMascotCostumes(Scene& s) {
    Frame(s);
    GameObject& root = s.Create("UI Root");
    root.Add<UIRoot>();
    Sheet sheet{s, root.transform(), 210, 190, 5, 900};
    Section(sheet, "Costume", "Costumes", 0, LookLimits::Stock().costumes, Costume);
}

}  // namespace

BIX_REGISTER_SCENE(11, "mascot", BuildMascot);
BIX_REGISTER_SCENE(12, "mascot_costumes", BuildMascotCostumes);

}  // namespace bix
