/*
 * Turns plain values such as a page, a swipe direction, a stored key or a server reply into the
 * menu's decisions, keeping no state between calls. Input that matches no case gives an empty or
 * default result, so callers test the result and need not check the input first. Page numbers here
 * are also the indexes of the pager's buttons and pages.
 */
#include "home/menu/MenuRules.h"

#include "core/backend/CommaReply.h"

namespace bix {

std::optional<int> MenuRules::SwipeTarget(int curr, int direction, bool statsUnlocked) {
    // A right swipe lowers the page number and a left swipe raises it. With statistics locked,
    // home (2) leads right to shop (0), passing over 1.
    if (direction == 0) return std::nullopt;
    const bool right = direction > 0;
    switch (curr) {
        case kShop:
            if (right) return std::nullopt;
            return statsUnlocked ? kStats : kHome;
        case kHome:
            if (right) return statsUnlocked ? kStats : kShop;
            return kGames;
        case kGames:
            return right ? kHome : kEvents;
        case kEvents:
            if (right) return kGames;
            return std::nullopt;
        default:
            return std::nullopt;  // the statistics page is never left by a swipe
    }
}

MenuRules::GoTo MenuRules::ReadGoTo(int menuGoTo) {
    GoTo g;
    if (menuGoTo >= 0 && menuGoTo < kPages) g.page = menuGoTo;
    if (menuGoTo == -1) {
        g.page = kHome;
        g.logros = true;
    }
    return g;
}

MenuRules::StartPopup MenuRules::ChooseStartPopup(int menuGoTo, int level, int valorar, int valorApp,
                                                  int lives, float shield) {
    if (menuGoTo != kHome) return StartPopup::None;
    // The rating question comes first, so a player who also has no lives gets only that. valorar
    // must be exactly 0; a count already below 0 does not bring it.
    if (level >= 4 && valorar == 0 && valorApp <= 0) return StartPopup::Valorar;
    if (lives <= 0 && shield <= 0) return StartPopup::NoLifes;
    return StartPopup::None;
}

MenuRules::LevelUp MenuRules::LevelUpNotice(int lvlupPop) {
    switch (lvlupPop) {
        case 2:
            return {"Notifs/LvlUp/LvlUp_market", true};
        case 3:
            return {"Notifs/LvlUp/LvlUp_events", true};
        case 4:
            return {"Notifs/LvlUp/LvlUp_4", true};
        default:
            break;
    }
    if (lvlupPop >= 5) return {"Notifs/LvlUp_exp", false};
    return {};
}

MenuRules::EventsCheck MenuRules::ReadEventsCheck(std::string_view reply) {
    EventsCheck out;
    CommaReply fields(reply);
    if (fields.field(0) == "hay") {
        out.badge = true;
        out.gameId = fields.Int(1);
    } else if (reply == "recoger") {
        out.badge = true;
    }
    return out;
}

std::string MenuRules::PageName(int idx) {
    static const char* names[] = {"Tienda", "Cerebro", "Perfil", "Juegos", "Eventos"};
    return idx >= 0 && idx < kPages ? names[idx] : "null";
}

std::optional<int> MenuRules::DeepLinkTarget(std::string_view url) {
    constexpr std::string_view kScheme = "bix://";
    if (url.substr(0, kScheme.size()) != kScheme) return std::nullopt;
    std::string_view rest = url.substr(kScheme.size());
    if (rest == "eventos") return -2;
    if (rest == "estadisticas") return -1;
    constexpr std::string_view kGame = "juego/";
    if (rest.substr(0, kGame.size()) != kGame) return std::nullopt;
    std::string_view digits = rest.substr(kGame.size());
    // Four digits at most keep the id within 9999, so the sum below cannot overflow. The digits
    // 0042 build up as 0, 0, 4, 42.
    if (digits.empty() || digits.size() > 4) return std::nullopt;
    int id = 0;
    for (char c : digits) {
        if (c < '0' || c > '9') return std::nullopt;
        id = id * 10 + (c - '0');
    }
    return id;
}

}  // namespace bix
