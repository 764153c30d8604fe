#pragma once
#include <string>
#include <vector>

#include "platform/sql/Database.h"

namespace bix::localservice {

// The product codes the services accept, with what each one pays. The game holds the same rewards in
// its own reward data; the services only need to know which codes exist and who used them.
class PromoCodes {
public:
    struct Code {
        const char* code;
        int lote;
        const char* company;
        int personaje;
        int zanuis;
        double escudo;
        const char* items;  // "tipo:idx;..." in AvatarCategory codes
    };
    static const std::vector<Code>& All();
    static SqlStatus Seed(Database& db);
    static bool Exists(Database& db, const std::string& code);
    // Marks the code used by `owner`; false when it was used already (or is unknown).
    static bool Use(Database& db, const std::string& code, const std::string& owner, double now);

    static constexpr const char* kPartnerCode = "tornavi";
};

}  // namespace bix::localservice
