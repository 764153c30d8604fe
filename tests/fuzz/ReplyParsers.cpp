// Every data-service reply parser of the profile, the game card, the accounts, the presents and the
// shop over the same bytes (StatsReplies has the statistics and the events): none may crash, hang or
// read out of bounds, and what a parse promises (a count never negative, an index in range, a date
// that exists, a text that reads back as it was written) holds for whatever the service or a proxy
// sends.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "accounts/AccountForms.h"
#include "core/backend/AchievementReply.h"
#include "core/backend/BeanReply.h"
#include "core/backend/CommaReply.h"
#include "core/backend/ExpReply.h"
#include "core/backend/FirstDataReply.h"
#include "core/backend/GameSummaryReply.h"
#include "core/backend/InventoryReply.h"
#include "core/backend/PurchaseReply.h"
#include "core/save/DeadlineText.h"
#include "core/startup/OutTime.h"
#include "core/startup/StatusCheck.h"
#include "game/catalogue/GameCardFormat.h"
#include "game/catalogue/GameRanking.h"
#include "home/beans/BeanRules.h"
#include "home/homepage/BubbleSchedule.h"

namespace {
using namespace bix;

void Check(bool holds) {
    if (!holds) __builtin_trap();
}

bool IsCalendarDate(int day, int month, int year) {
    static constexpr int kDays[] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12 || day < 1 || day > kDays[month - 1]) return false;
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return month != 2 || day <= (leap ? 29 : 28);
}

// Sign-up, login, the password reminder, the profile form and the comparison filter's lists.
void Accounts(std::string_view text) {
    auto created = AccountForms::ParseCreate(text);
    Check(created.outcome != AccountForms::Outcome::Ok || created.id > 0);
    (void)AccountForms::ParseUpgrade(text);
    auto login = AccountForms::ParseLogin(text);
    if (login.outcome == AccountForms::Outcome::Ok) {
        Check(login.id > 0 && !login.alias.empty());
        Check(DeadlineText::Parse(login.shield).has_value());
    }
    (void)AccountForms::ParseNeedPass(text);
    if (auto form = AccountForms::ParseForm(text)) {
        Check(form->id > 0);
        // A date is either wholly there and real, or wholly absent.
        if (form->day == -1)
            Check(form->month == -1 && form->year == -1);
        else
            Check(IsCalendarDate(form->day, form->month, form->year));
    }
    if (auto d = AccountForms::ParseStoredDate(text)) Check(IsCalendarDate(d->day, d->month, d->year));
    (void)AccountForms::ParseProfileSave(text);
    if (auto list = AccountForms::ParseCriba(text)) Check(list->size() + 1 == CommaReply(text).size());
}

// Bean roulette, bean prizes and the gift bubbles.
void Presents(std::string_view text) {
    BeanRules::Prize prize;
    if (BeanRules::ParsePrize(text, prize) == BeanRules::PrizeState::Prize) {
        if (prize.kind == BeanRules::Prize::Kind::Zanuis) {
            Check(prize.zanuis > 0);
        } else {
            // The item goes into a wardrobe list by category and place.
            Check(prize.tipo >= 0 && prize.tipo <= 8 && prize.idx >= 0);
            Check(*BeanRules::ProductOf(prize.tipo) != '\0');
            (void)BeanRules::KindTerm(prize.tipo, prize.idx);
            Check(prize.kind != BeanRules::Prize::Kind::Paid || prize.zanuis > 0);
        }
    }
    const std::string owned(text);
    auto gift = BubbleSchedule::ParseGiftReply(owned);
    if (gift.kind == BubbleSchedule::GiftReply::Kind::Given) Check(gift.balance >= 0 && gift.escudos >= 0);
    if (auto stamp = BubbleSchedule::ReadStamp(owned)) {
        // A stamp written back reads as the same moment.
        auto again = BubbleSchedule::ReadStamp(BubbleSchedule::StampText(*stamp));
        Check(again && *again == std::floor(*stamp));
    }
    for (const auto& q : BubbleSchedule::ProfileQueries()) (void)BubbleSchedule::ReplyFilled(q.query, owned);
}

// The start-up status, the stored clock texts and the shop's purchase replies.
void Misc(std::string_view text) {
    const std::string owned(text);
    const AppStatusVerdict verdict = StatusCheck::Judge(owned);
    Check(text.empty() || StatusCheck::IsStatusReply(text) == (verdict != AppStatusVerdict::Garbled));
    if (auto t = OutTime::Parse(text)) {
        auto again = OutTime::Parse(OutTime::Format(*t));
        Check(again && *again == *t);
    }
    if (auto ticks = DeadlineText::Parse(text)) {
        Check(*ticks >= 0 && *ticks <= DeadlineText::kMaxTicks);
        Check(DeadlineText::Parse(DeadlineText::Format(*ticks)) == ticks);
    }
    const PurchaseReply purchase = ParsePurchaseReply(text);
    const auto balance = PurchaseBalance(text);
    Check((purchase == PurchaseReply::Granted) == balance.has_value());
    Check(!balance || *balance >= 0);
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    CommaReply r(text);
    for (size_t i = 0; i <= r.size(); ++i) {
        (void)r.Int(i);
        (void)r.Real(i);
    }
    (void)FirstDataReply::Parse(text);
    if (auto s = GameSummaryReply::Parse(text); s && s->top10)
        for (const auto& row : *s->top10)
            if (row.name == "vacio" || row.name.find('\n') != std::string::npos) __builtin_trap();
    (void)InventoryReply::Parse(text);
    (void)BeanReply::Parse(text);
    (void)AchievementReply::Parse(text);
    (void)ExpReply::Parse(text);

    // The game card: its replies go straight into the record and then into row and label texts.
    BixGame g;
    if (auto w = GameRanking::ParseSeven(text)) GameRanking::Apply(*w, g);
    if (auto s = GameRanking::ParseSummary(text)) GameRanking::Apply(*s, g);
    if (auto st = GameCardFormat::ParseGameStats(text)) {
        g.partidasTotales = st->partidas;
        g.aciertosUltima = st->aciertosUltima;
    }
    (void)GameRanking::Plan(g, "alias");
    (void)GameCardFormat::StatsLabels(g);

    Accounts(text);
    Presents(text);
    Misc(text);
    return 0;
}
