/*
 * Decides, from plain values and callbacks, what the notice bubble and the gift box may show and
 * which profile question comes next, and reads the service's replies. No state is kept between
 * calls: the time, flags, stamps and ownership come from the caller. StampText and ReadStamp are a
 * pair, and NextQuery relies on ReadStamp giving nothing for text it cannot read.
 */
#include "home/homepage/BubbleSchedule.h"

#include <cmath>
#include <cstdio>
#include <ctime>

#include "core/backend/CommaReply.h"
#include "localservice/GiftCatalogue.h"

namespace bix::BubbleSchedule {

Date LocalDate(double epochSeconds) {
    // Floor keeps times before 1970 in the right second: -0.5 becomes -1, where a plain cast would
    // give 0.
    const std::time_t t = static_cast<std::time_t>(std::floor(epochSeconds));
    std::tm tm{};
    localtime_r(&t, &tm);
    return {tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday};
}

bool AnsweredToday(const Date& last, const Date& today) {
    return last >= today;
}

int CurrentNotice(const std::vector<Notice>& notices, const std::function<bool(int id)>& isNew, double now) {
    // Since 0 stands for "none", a notice needs a non-zero id to be seen by the caller.
    for (const Notice& n : notices)
        if (n.shotout && isNew(n.id) && n.start < now && now < n.end) return n.id;
    return 0;
}

const std::array<ProfileQuery, 6>& ProfileQueries() {
    static const std::array<ProfileQuery, 6> table{{
        {"Login", "mail", "LA_Login", 3},
        {"Pais", "pais", "LA_Pais", 8},
        {"Sexo", "sexo", "LA_Sexo", 8},
        {"Edad", "YEAR(edad)", "LA_Edad", 8},
        {"Profesion", "profesion", "LA_Profesion", 8},
        {"Estudios", "estudios", "LA_Estudios", 8},
    }};
    return table;
}

std::optional<size_t> NextQuery(const std::function<int(const char* flag)>& flag,
                                const std::function<std::string(const char* stamp)>& stamp, double now) {
    const auto& table = ProfileQueries();
    for (size_t i = 0; i < table.size(); ++i) {
        if (flag(table[i].flag) == 1) continue;
        const std::optional<double> when = ReadStamp(stamp(table[i].stamp));
        if (!when) return i;
        // Whole days only: a mail stamp 2.9 days old gives 2, below its wait of 3, so nothing is
        // asked, even if the Pais row behind it is long due.
        const double days = std::floor((now - *when) / 86400.0);
        if (days >= table[i].waitDays) return i;
        return std::nullopt;
    }
    return std::nullopt;
}

bool ReplyFilled(const std::string& query, const std::string& reply) {
    if (reply.empty()) return false;
    if (query == "mail" || query == "sexo") return reply != "vacio";
    return reply != "-1" && reply != "1753";
}

bool GiftHoldsUnowned(const Gift& gift,
                      const std::function<bool(const std::string& word, int idx)>& unowned) {
    auto holds = [&](const std::string& word, int idx) {
        // The category test comes first, so unowned is called only for words GiftCatalogue knows.
        return localservice::GiftCatalogue::CategoryCode(word).has_value() && unowned(word, idx);
    };
    return holds(gift.market_type, gift.market_idx) || holds(gift.market_type2, gift.market_idx2);
}

bool GiftBoxShows(int level, double now, const Gift& gift, bool holdsUnowned) {
    return level >= 2 && gift.start <= now && now <= gift.end && holdsUnowned;
}

GiftReply ParseGiftReply(const std::string& text) {
    GiftReply r;
    if (text == "algo normal") {
        r.kind = GiftReply::Kind::Refused;
        return r;
    }
    CommaReply reply(text);
    auto balance = reply.Int(0), a = reply.Int(1), b = reply.Int(2), shield = reply.Int(3);
    // "120,1,0,3600" gives balance 120, item1 true, item2 false and escudos 3600. "120,2,0,0"
    // stays Failed, the default kind, because an item flag must be 0 or 1. Nothing is copied into
    // the result until the whole reply has passed.
    auto flag = [](std::optional<int> v) { return v && (*v == 0 || *v == 1); };
    if (reply.size() != 4 || !balance || *balance < 0 || !flag(a) || !flag(b) || !shield || *shield < 0)
        return r;
    r.kind = GiftReply::Kind::Given;
    r.balance = *balance;
    r.item1 = *a == 1;
    r.item2 = *b == 1;
    r.escudos = *shield;
    return r;
}

std::string StampText(double epochSeconds) {
    const std::time_t t = static_cast<std::time_t>(std::floor(epochSeconds));
    std::tm tm{};
    gmtime_r(&t, &tm);
    char buf[80];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02dT%02d:%02d:%02dZ", tm.tm_year + 1900, tm.tm_mon + 1,
                  tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec);
    return buf;
}

// Exactly 20 characters and seven conversions are needed, so a shortened or extended stamp is
// refused. timegm reads the fields as UTC, matching gmtime_r in StampText; mktime would shift the
// result by the device's time zone.
std::optional<double> ReadStamp(const std::string& text) {
    int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0;
    char z = 0;
    if (text.size() != 20 ||
        std::sscanf(text.c_str(), "%4d-%2d-%2dT%2d:%2d:%2d%c", &y, &mo, &d, &h, &mi, &s, &z) != 7 || z != 'Z')
        return std::nullopt;
    if (mo < 1 || mo > 12 || d < 1 || d > 31 || h > 23 || mi > 59 || s > 60) return std::nullopt;
    std::tm tm{};
    tm.tm_year = y - 1900;
    tm.tm_mon = mo - 1;
    tm.tm_mday = d;
    tm.tm_hour = h;
    tm.tm_min = mi;
    tm.tm_sec = s;
    return static_cast<double>(timegm(&tm));
}

}  // namespace bix::BubbleSchedule
