#pragma once
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace bix {

class Label;

// The blog pop-up of the home page: it opens the blog in the browser when it starts and offers the
// news page. The addresses are settings ("blog-es", "blog-en", "blog-news-es", "blog-news-en"); with
// none set it says so instead of opening an empty page.
class BlogPop : public Component {
public:
    Ref<Label> message;

    // The setting name of the address for this UI language.
    static std::string AddressSetting(bool news, const std::string& language);

    void CLOSE_POP();
    void Reload();
    void Start() override;
    const MethodTable& Methods() const override;
};

}  // namespace bix
