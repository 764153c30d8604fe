#pragma once

namespace bix {

// Linking the game-backend account to an e-mail login.
enum class EstadoRegistroPF : int { no_registrado = 0, registrando = 1, reiniciando = 2, registrado = 3 };

}  // namespace bix
