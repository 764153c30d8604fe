/*
 * Pure arithmetic and parsing for the bean corner: callers pass in a tier, an angle, a time or the
 * service's reply and get a value back, with no state kept between calls. Tier numbers index one
 * constant table, and an unknown tier has no growth time, stage 0 and no burst. The wheel
 * functions share one convention: a sector's world angle is 120 plus 45 per sector plus the
 * wheel's own angle, taken round the circle.
 */
#include "home/beans/BeanRules.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace bix {

namespace {
constexpr std::array<BeanRules::Tier, BeanRules::kTiers> kTierTable = {{
    {"Global/BeanBronze", 3, "Menu/Home/Beans/bean_0.svg", "Habi_bronze", "basic"},
    {"Global/BeanSilver", 6, "Menu/Home/Beans/bean_1.svg", "Habi_plata", "medium"},
    {"Global/BeanGolden", 9, "Menu/Home/Beans/bean_2.svg", "Habi_oro", "premium"},
}};
// Round the wheel: four bronze, three silver and one gold sector.
constexpr std::array<int, BeanRules::kSectors> kSectorTiers = {0, 1, 0, 2, 0, 1, 0, 1};
constexpr float kPin = 210;     // the pin's world angle
constexpr float kOffset = 120;  // sector 0's middle is at world 120 + wheel angle

// fmod keeps the sign of its input, so a negative angle needs one more turn: -45 becomes 315.
float Wrap(float a) {
    a = std::fmod(a, 360.0f);
    return a < 0 ? a + 360.0f : a;
}

// The views point into `text`, so they must not outlive it. An empty text gives one empty field,
// and a trailing comma gives an empty last field, which Int then refuses.
std::vector<std::string_view> Fields(std::string_view text) {
    std::vector<std::string_view> out;
    size_t pos = 0;
    for (;;) {
        size_t c = text.find(',', pos);
        out.push_back(text.substr(pos, c == std::string_view::npos ? std::string_view::npos : c - pos));
        if (c == std::string_view::npos) break;
        pos = c + 1;
    }
    return out;
}

std::optional<int> Int(std::string_view s) {
    // Nine digits at most keep v below one billion, so the sum cannot overflow an int. Signs and
    // spaces are refused as well, so a parsed number is never negative.
    if (s.empty() || s.size() > 9) return std::nullopt;
    int v = 0;
    for (char ch : s) {
        if (ch < '0' || ch > '9') return std::nullopt;
        v = v * 10 + (ch - '0');
    }
    return v;
}
}  // namespace

const BeanRules::Tier* BeanRules::TierOf(int tier) {
    return tier >= 0 && tier < kTiers ? &kTierTable[static_cast<size_t>(tier)] : nullptr;
}

float BeanRules::GrowthSeconds(int tier) {
    return TierOf(tier) ? static_cast<float>(tier + 1) * 10800.0f : 0.0f;
}

int BeanRules::SectorTier(int sector) {
    // The double modulo brings negative sectors round too: -1 gives 7 and 8 gives 0.
    return kSectorTiers[static_cast<size_t>(((sector % kSectors) + kSectors) % kSectors)];
}

float BeanRules::SectorAngle(int sector, float wheel) {
    return Wrap(kOffset + static_cast<float>(sector) * kSectorDegrees + wheel);
}

bool BeanRules::InWindow(float angle) {
    return angle >= 185.0f && angle <= 235.0f;
}

float BeanRules::CentreAngle(int sector) {
    // Solves SectorAngle for the wheel: sector 3 gives 210 - 120 - 135 = -45, wrapped to 315, and
    // SectorAngle(3, 315) is 570, wrapped to 210.
    return Wrap(kPin - kOffset - static_cast<float>(sector) * kSectorDegrees);
}

float BeanRules::StopAngle(float listed, int k, float jitter) {
    // The stop strays 12 degrees at most from the listed angle. From a sector's centre that stays
    // inside its half width of 22.5, so the pin cannot reach a neighbour.
    return listed + 10.0f * static_cast<float>(std::clamp(k, 0, 2)) - 10.0f + std::clamp(jitter, -2.0f, 2.0f);
}

float BeanRules::SpinLight(float a) {
    a = a < 0 ? a + 360.0f : a;
    if (a < 185.0f) return a / 185.0f;
    if (a <= 235.0f) return 1.0f;
    return 1.0f - (a - 235.0f) / 165.0f;
}

Color BeanRules::Lit(const Color& own, const Color& darken, float f) {
    f = std::clamp(f, 0.0f, 1.0f);
    auto ch = [f](float c, float d) { return std::clamp(c * d + f * (c - c * d), 0.0f, 1.0f); };
    return Color(ch(own.r, darken.r), ch(own.g, darken.g), ch(own.b, darken.b), 1.0f);
}

int BeanRules::ChaserSector(float t) {
    return std::clamp(static_cast<int>(std::floor(t)), 0, kSectors - 1);
}

std::string BeanRules::Countdown(float left) {
    const long long T = static_cast<long long>(std::floor(std::max(0.0f, left)));
    // Hours push the seconds out of the text: 3661 gives h 1, min 1 and s 1 and reads "1h 1m". A
    // negative time counts as 0 and reads "0s".
    const long long m = T / 60, s = T - 60 * m, h = m / 60, min = m - 60 * h;
    if (h == 0 && min == 0) return std::to_string(s) + "s";
    if (h == 0) return std::to_string(min) + "m " + std::to_string(s) + "s";
    return std::to_string(h) + "h " + std::to_string(min) + "m";
}

int BeanRules::Stage(int tier, float left) {
    const float whole = GrowthSeconds(tier);
    if (whole <= 0) return 0;
    if (left <= 0) return 3;
    // Capping left at whole keeps grown from going below 0. A bronze bean with 5400 of its 10800
    // seconds left has grown 0.5, which is stage 1.
    const float grown = (whole - std::min(left, whole)) / whole;
    if (grown >= 2.0f / 3.0f) return 2;
    if (grown >= 1.0f / 3.0f) return 1;
    return 0;
}

BeanRules::Smash BeanRules::SmashAt(int n) {
    Smash s;
    s.cracks2 = n >= 4;
    s.cracks1 = !s.cracks2 && n >= 2;
    s.breaks = n >= 6;
    return s;
}

// Reads "nuevo,zanuis,50", "nuevo,item,3,4" or "repetido,pagado,3,4,20"; the field count must
// match the kind exactly. `out` is written only when the state is Prize, so a refused reply leaves
// the caller's value alone.
BeanRules::PrizeState BeanRules::ParsePrize(std::string_view reply, Prize& out) {
    if (reply == "verde") return PrizeState::Growing;
    if (reply == "nada") return PrizeState::NoBean;
    const auto f = Fields(reply);
    if (f.size() < 3 || (f[0] != "nuevo" && f[0] != "repetido")) return PrizeState::Failed;
    Prize p;
    p.fresh = f[0] == "nuevo";
    if (f[1] == "zanuis" && f.size() == 3) {
        auto z = Int(f[2]);
        if (!z || *z <= 0) return PrizeState::Failed;
        p.kind = Prize::Kind::Zanuis;
        p.zanuis = *z;
    } else if ((f[1] == "item" && f.size() == 4) || (f[1] == "pagado" && f.size() == 5)) {
        auto t = Int(f[2]), i = Int(f[3]);
        // 8 is the last type ProductOf has a word for; the index has no upper limit here.
        if (!t || !i || *t > 8) return PrizeState::Failed;
        p.kind = f[1] == "item" ? Prize::Kind::Item : Prize::Kind::Paid;
        p.tipo = *t;
        p.idx = *i;
        if (p.kind == Prize::Kind::Paid) {
            auto z = Int(f[4]);
            if (!z || *z <= 0) return PrizeState::Failed;
            p.zanuis = *z;
        }
    } else {
        return PrizeState::Failed;
    }
    out = p;
    return PrizeState::Prize;
}

int BeanRules::ZanuisBurst(int tier) {
    return TierOf(tier) ? 10 * (tier + 1) : 0;
}

const char* BeanRules::ProductOf(int tipo) {
    static constexpr const char* kWords[] = {"Color_cuerpo", "Color_mancha1", "Color_mancha2", "Pelo", "Ropa",
                                             "Cabeza",       "Disfraz",       "Item",          "Isla"};
    return tipo >= 0 && tipo < 9 ? kWords[tipo] : "";
}

const char* BeanRules::KindTerm(int tipo, int idx) {
    switch (tipo) {
        case 0:
            return "Global/color_cuerpo";
        case 1:
        case 2:
            return "Global/color_mancha";
        case 3:
            return idx < 9 ? "Global/color_pelo" : "Global/color_hat";
        case 5:
            return "Global/color_face";
        case 6:
            return "Global/color_disfraz";
        default:
            return "Global/color_item";
    }
}

}  // namespace bix
