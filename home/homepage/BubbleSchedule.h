#pragma once
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace bix {

// The notice bubble's rules, apart from the screen: which notice it stands for, whether today's mood
// question is still open, and which profile question (if any) it may ask the data service now.
namespace BubbleSchedule {

struct Date {
    int year = 0, month = 0, day = 0;
    auto operator<=>(const Date&) const = default;
};

// The local calendar date of an epoch second (the trusted clock's now).
Date LocalDate(double epochSeconds);

// Answered today: the stored date of the last answer is today or later (a whole-date comparison, so
// 31 December answered does not count for 1 January, whatever the day and month numbers say).
bool AnsweredToday(const Date& last, const Date& today);

struct Notice {
    int id = 0;
    bool shotout = false;
    double start = 0, end = 0;  // epoch seconds of the window
};
// The first notice in list order that is new and whose window holds now strictly; 0 when none.
int CurrentNotice(const std::vector<Notice>& notices, const std::function<bool(int id)>& isNew, double now);

// The profile questions the bubble asks, in order. The client sends only these fixed identifiers.
struct ProfileQuery {
    const char* flag;   // stored 1 once the service reported the field filled
    const char* query;  // the identifier sent as "query"
    const char* stamp;  // when it was last asked (an invariant text form, StampText)
    int waitDays;
};
const std::array<ProfileQuery, 6>& ProfileQueries();

// The row to ask now, if any: the first row whose flag is not 1, when its stamp is absent, unreadable
// or at least its wait old (whole days); the later rows wait behind it.
std::optional<size_t> NextQuery(const std::function<int(const char* flag)>& flag,
                                const std::function<std::string(const char* stamp)>& stamp, double now);

// A reply that says the field is filled: not the service's "empty" answers, and not empty itself.
bool ReplyFilled(const std::string& query, const std::string& reply);

// The gift box: shown from level 2 while the gift's dates hold now (both included) and one of its two
// items names a wardrobe category and is not owned yet (`unowned(word, idx)`); a gift whose items
// are both owned is over, whatever currency it also gives.
struct Gift {
    std::string market_type, market_type2;
    int market_idx = 0, market_idx2 = 0;
    double start = 0, end = 0;
};
bool GiftHoldsUnowned(const Gift& gift, const std::function<bool(const std::string& word, int idx)>& unowned);
bool GiftBoxShows(int level, double now, const Gift& gift, bool holdsUnowned);

// The service's answer to a gift claim: "balance,item1,item2,escudos" when given (an item 1 when it
// was given now), "algo normal" when refused (given already, over, unknown); anything else failed.
struct GiftReply {
    enum class Kind { Given, Refused, Failed } kind = Kind::Failed;
    int balance = 0;
    bool item1 = false, item2 = false;
    int escudos = 0;
};
GiftReply ParseGiftReply(const std::string& text);

// Stamps are stored as "YYYY-MM-DDTHH:MM:SSZ" (UTC), readable whatever the device's regional format.
std::string StampText(double epochSeconds);
std::optional<double> ReadStamp(const std::string& text);

}  // namespace BubbleSchedule
}  // namespace bix
