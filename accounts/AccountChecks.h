#pragma once
#include <string>
#include <string_view>

namespace bix {

// The checks of the account screens, shared by naming the mascot, the sign-up form and the login.
// Each answers with the error term to show, or an empty text when the value is fine.
class AccountChecks {
public:
    // Blank, or a blacklisted symbol or word anywhere (any letter case): "Welcome/error001" / "002".
    static std::string Name(std::string_view typed);
    // The profile editor's check: the same symbols, a shorter list of words, and "vacio", the
    // service's word for no name, which no player may take.
    static std::string EditorName(std::string_view typed);
    // Empty, no "@", or a forbidden character: "Welcome/error001", "003", "015".
    static std::string Mail(std::string_view typed);
    // Empty, a forbidden character, fewer than 4 characters: "Welcome/error001", "004", "005".
    static std::string Password(std::string_view typed);
    // A missing part, or a day the month does not have: "Welcome/error001", "007".
    static std::string BirthDate(int day, int month, int year);

    static bool IsLeapYear(int year);  // Gregorian: 1900 is not, 2000 is
    static int DaysInMonth(int month, int year);
};

}  // namespace bix
