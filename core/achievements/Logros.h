#pragma once
#include <string>
#include <vector>

#include "core/achievements/Logro.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"

namespace bix {

// The achievements manager: the one place progress is added. It lives for the whole run, so the
// start-up can count and load the list before the menu exists.
class Logros : public Component {
public:
    static constexpr const char* kPath = "data/logros.json";
    static inline Ref<Logros> _o;

    explicit Logros(std::vector<Logro> list = {});

    std::vector<Logro> logros;  // sorted by `sort` once awake
    bool loaded = false;

    void Awake() override;

    void add_interacciones(int logro_id, int no_interacciones);
    bool isLoaded() const { return loaded; }
    Logro* Find(int id);
    int CountLoadable() const;  // achievements with id >= 0

    // Stores one achievement: the whole list to the game backend, then its own row when it has progress.
    void UpdateLogro(Logro& l);
    // The achievement banner; marks the achievements notice as new.
    void PopLogro(Logro& l);

    // Raised when a tier is reached, for the banner of the menu scene.
    Event<const Logro&> OnLogroObtenido;

    static std::vector<Logro> Load(const std::string& resourcePath = kPath);
    static std::vector<Logro> Parse(const std::string& json, const std::string& origin);
};

}  // namespace bix
