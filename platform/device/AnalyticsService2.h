#pragma once
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace bix {

// The second analytics service: events with ordered text parameters, plus its predefined names.
class AnalyticsService2 {
public:
    // Predefined event names.
    static constexpr std::string_view kEventShare = "share";
    static constexpr std::string_view kEventSignUp = "sign_up";
    static constexpr std::string_view kEventLogin = "login";
    static constexpr std::string_view kEventSpendVirtualCurrency = "spend_virtual_currency";
    static constexpr std::string_view kEventSelectContent = "select_content";
    // Predefined parameter names.
    static constexpr std::string_view kParamMethod = "method";
    static constexpr std::string_view kParamContentType = "content_type";
    static constexpr std::string_view kParamItemId = "item_id";
    static constexpr std::string_view kParamItemName = "item_name";
    static constexpr std::string_view kParamVirtualCurrencyName = "virtual_currency_name";
    static constexpr std::string_view kParamValue = "value";

    using Parameters = std::vector<std::pair<std::string, std::string>>;
    static void Initialize();  // with the "analytics-key-2" setting; never logs the key
    static bool initialized();
    static void ResetForTests();
    static void LogEvent(std::string_view name, const Parameters& parameters = {});
};

}  // namespace bix
