#pragma once
#include <string>

namespace bix {

// One parameter of an analytics event: its name and its value, always text.
struct CustomEvent_data {
    std::string type;
    std::string data;

    CustomEvent_data(std::string type_, std::string data_) : type(std::move(type_)), data(std::move(data_)) {}
    bool operator==(const CustomEvent_data&) const = default;
};

}  // namespace bix
