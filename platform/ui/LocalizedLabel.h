#pragma once
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Event.h"

namespace bix {

// Keeps the Label on its object showing a term in the current language. Optional {0} in the term's
// text is replaced by `argument`.
class LocalizedLabel : public Component {
public:
    LocalizedLabel() = default;
    explicit LocalizedLabel(std::string t) : term(std::move(t)) {}
    std::string term;
    std::string argument;

    void set_term(std::string t);
    void Refresh();
    void OnEnable() override;
    void OnDisable() override { sub_ = {}; }

private:
    Subscription sub_;
};

}  // namespace bix
