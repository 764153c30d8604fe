/*
 * Opens the blog in the device's browser as soon as the pop-up starts and tells the player whether
 * that worked; closing it puts the home page's bars and menu state back.
 */
#include "home/homepage/BlogPop.h"

#include "core/ui/MenuFeedback.h"
#include "core/ui/TopUI.h"
#include "core/ui/pop.h"
#include "home/homepage/HomeController.h"
#include "home/menu/MenuController.h"
#include "platform/anim/TweenPosition.h"
#include "platform/app/Settings.h"
#include "platform/core/Log.h"
#include "platform/device/Device.h"
#include "platform/render/Label.h"
#include "platform/text/Localization.h"

namespace bix {

const MethodTable& BlogPop::Methods() const {
    static const auto table =
        MethodTable::Of<BlogPop>({{"CLOSE_POP", &BlogPop::CLOSE_POP}, {"Reload", &BlogPop::Reload}});
    return table;
}

// Only "Spanish" selects es; other languages fall back to en. (true, "Spanish") gives
// "blog-news-es", (false, "French") gives "blog-en".
std::string BlogPop::AddressSetting(bool news, const std::string& language) {
    return std::string(news ? "blog-news-" : "blog-") + (language == "Spanish" ? "es" : "en");
}

void BlogPop::Start() {
    const std::string url = Settings::Get(AddressSetting(false, Localization::CurrentLanguage()));
    // An empty address does not reach OpenURL, and a failed open ends in the same message as a
    // missing address.
    const bool opened = !url.empty() && Device::OpenURL(url);
    if (!opened) Log("blog: no address to open");
    if (message) message->set_text(Localization::Get(opened ? "Home/blog_opened" : "Home/blog_none"));
}

void BlogPop::CLOSE_POP() {
    MenuFeedback::Effect(1);
    if (pop::_pop) pop::_pop->ClosePop();
    if (TopUI* ui = TopUI::_ui.get())
        if (ui->this_tween) ui->this_tween->PlayForward();
    if (MenuController* menu = MenuController::_menu.get()) {
        if (menu->botUI_tween) menu->botUI_tween->PlayReverse();
        menu->MenuBack();
        menu->onMarket = false;
    }
}

// Closes first, then BlogPopIn opens the news address; the blog itself is not opened again.
void BlogPop::Reload() {
    CLOSE_POP();
    if (HomeController* home = HomeController::_home.get()) home->BlogPopIn();
}

}  // namespace bix
