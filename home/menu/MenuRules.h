#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace bix {

// The pager's decisions that need no scene: where the strip stands, where a swipe leads, what the
// stored keys ask for when the menu opens, and which pop-up the start and a level-up bring.
class MenuRules {
public:
    static constexpr int kPages = 5;
    enum Page { kShop = 0, kStats = 1, kHome = 2, kGames = 3, kEvents = 4 };

    // Local x of the strip that shows page i.
    static float StripX(int page) { return 3000.0f - 1500.0f * static_cast<float>(page); }
    // "MENU" outside 0-4 (no writer stores one) opens on the home page.
    static int StartPage(int menu) { return menu >= 0 && menu < kPages ? menu : kHome; }

    // A swipe (+1 right, -1 left) from page `curr`; none when it leads nowhere.
    static std::optional<int> SwipeTarget(int curr, int direction, bool statsUnlocked);

    // "MenuGoTo": the page to switch to (-1 means home and then the achievements list).
    struct GoTo {
        std::optional<int> page;
        bool logros = false;
    };
    static GoTo ReadGoTo(int menuGoTo);

    // The page or game a received deep link asks for, as DeepLink_OpenGame's id: "bix://juego/N"
    // the card of catalogue game N (0-9999), "bix://eventos" -2, "bix://estadisticas" -1. Links come
    // from outside the game, so anything else, with any extra text, is refused (none).
    static std::optional<int> DeepLinkTarget(std::string_view url);

    // The one start-up pop-up of a menu start on the home page.
    enum class StartPopup { None, Valorar, NoLifes };
    static StartPopup ChooseStartPopup(int menuGoTo, int level, int valorar, int valorApp, int lives,
                                       float shield);

    // The level-up notice for "lvlup_pop"; empty below 2. `clearsKey`: the pager sets the key to 0.
    struct LevelUp {
        std::string path;
        bool clearsKey = false;
    };
    static LevelUp LevelUpNotice(int lvlupPop);

    // "/Events/check": "hay,<game id>" while an event runs, "recoger" while a prize waits.
    struct EventsCheck {
        bool badge = false;
        std::optional<int> gameId;  // the event's game, when the reply names one
    };
    static EventsCheck ReadEventsCheck(std::string_view reply);

    // Analytics name of a page: "Tienda", "Cerebro", "Perfil", "Juegos", "Eventos"; "null" otherwise.
    static std::string PageName(int idx);
};

}  // namespace bix
