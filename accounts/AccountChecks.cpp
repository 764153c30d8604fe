/*
 * Checks what a player types on the account screens and returns the error term for the first rule
 * that fails, or an empty text when none does. Name and EditorName run the same steps through
 * NameAgainst and differ only in the word list they hand it. BirthDate rests on DaysInMonth, which
 * rests on IsLeapYear. Nothing is stored between calls, so the order of the tests inside each
 * method alone decides which error a value with several faults gets.
 */
#include "accounts/AccountChecks.h"

#include <array>

#include "platform/text/UnicodeText.h"

namespace bix {

namespace {
// The symbols no name or address may carry: the address allows "@" and ".".
constexpr std::array<std::string_view, 32> kSymbols = {
    "\\", "/", "|", "!", "@", "\"",       "#",        "\xC2\xB7", "~", "$",       "%",
    "&",  "(", ")", "=", "?", "\xC2\xBF", "\xC2\xA1", "^",        "[", "]",       "+",
    "*",  ".", ",", ";", ":", "<",        ">",        "{",        "}", "\xC2\xA8"};
// "vacio" is the data service's word for no name: a player may not choose it.
constexpr std::array<std::string_view, 23> kWords = {
    "mierda", "joder",   "polla",     "puta",        "pene",    "cabron",     "cabr\xC3\xB3n", "guarra",
    "guarro", "folla",   "comebebes", "co\xC3\xB1o", "asesino", "terrorista", "matar",         "fuck",
    "shit",   "asshole", "bitch",     "dick",        "vagina",  "penis",      "vacio"};
// The editor's words: eight of the naming step's are not on it, but "vacio" is.
constexpr std::array<std::string_view, 16> kEditorWords = {
    "mierda", "joder", "polla",   "puta",  "pene", "cabron", "cabr\xC3\xB3n", "guarra",
    "guarro", "fuck",  "asshole", "bitch", "dick", "vagina", "shit",          "vacio"};
// All of these are ASCII, so a byte search cannot hit the inside of a multi-byte UTF-8 letter.
constexpr std::string_view kPasswordForbidden = ",;\\/|\"*";

bool Blank(std::string_view s) {
    for (char c : s)
        if (c != ' ' && c != '\t' && c != '\n' && c != '\r') return false;
    return true;
}
template <size_t N>
std::string NameAgainst(std::string_view typed, const std::array<std::string_view, N>& words) {
    // An empty text counts as blank too, since the loop in Blank then finds nothing to object to.
    if (Blank(typed)) return "Welcome/error001";
    std::string lower = UnicodeText::ToLower(typed);
    for (auto s : kSymbols)
        if (lower.find(s) != std::string::npos) return "Welcome/error002";
    // A word counts inside a longer one as well: "Matar1" is lower-cased to "matar1", which
    // contains "matar", and gets error002.
    for (auto w : words)
        if (lower.find(w) != std::string::npos) return "Welcome/error002";
    return {};
}
}  // namespace

std::string AccountChecks::Name(std::string_view typed) {
    return NameAgainst(typed, kWords);
}

std::string AccountChecks::EditorName(std::string_view typed) {
    return NameAgainst(typed, kEditorWords);
}

std::string AccountChecks::Mail(std::string_view typed) {
    if (Blank(typed)) return "Welcome/error001";
    // Tested before the symbols, so "a#b" reports the missing "@" (003) and "a#@b" the symbol
    // (015).
    if (typed.find('@') == std::string_view::npos) return "Welcome/error003";
    std::string lower = UnicodeText::ToLower(typed);
    for (auto s : kSymbols)
        if (s != "@" && s != "." && lower.find(s) != std::string::npos) return "Welcome/error015";
    return {};
}

std::string AccountChecks::Password(std::string_view typed) {
    if (typed.empty()) return "Welcome/error001";
    if (typed.find_first_of(kPasswordForbidden) != std::string_view::npos) return "Welcome/error004";
    // Counted in code points, not bytes: "ñañ" takes five bytes but is three characters, so it is
    // too short.
    if (UnicodeText::CodePoints(typed) < 4) return "Welcome/error005";
    return {};
}

bool AccountChecks::IsLeapYear(int year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int AccountChecks::DaysInMonth(int month, int year) {
    static constexpr std::array<int, 12> kDays = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // Zero days for a month that does not exist makes BirthDate refuse every day of it: day 1 of
    // month 13 gives error007.
    if (month < 1 || month > 12) return 0;
    return month == 2 && IsLeapYear(year) ? 29 : kDays[static_cast<size_t>(month - 1)];
}

std::string AccountChecks::BirthDate(int day, int month, int year) {
    // A part not chosen yet may come in as -1 or 0; both count as missing.
    if (day < 1 || month < 1 || year < 1) return "Welcome/error001";
    if (day > DaysInMonth(month, year)) return "Welcome/error007";
    return {};
}

}  // namespace bix
