#pragma once
#include <string>

#include "platform/net/HttpRequest.h"

namespace bix {

// The five form fields that describe the device to the data service.
struct DeviceFields {
    std::string tipoDispositivo;
    std::string os;
    std::string modelo;
    std::string nombreDispositivo;
    std::string serial;

    // Appends them to a form, in this order.
    void AddTo(HttpFields& form) const {
        form.emplace_back("tipoDispositivo", tipoDispositivo);
        form.emplace_back("os", os);
        form.emplace_back("modelo", modelo);
        form.emplace_back("nombreDispositivo", nombreDispositivo);
        form.emplace_back("serial", serial);
    }
};

}  // namespace bix
