#pragma once
#include <string>

#include "platform/core/Color.h"

namespace bix {

// A yearly seasonal period, from (mesInicio, diaInicio) to (mesFin, diaFin) inclusive.
struct SeasonalDates {
    std::string nombre;
    int indice = 0;  // 1 is the Christmas look
    int mesInicio = 1, diaInicio = 1;
    int mesFin = 1, diaFin = 1;
    std::string audioClip;  // may be empty
    Color color;

    // Whether the date lies in the period; an end before the start wraps over the new year.
    bool Contains(int year, int month, int day) const;
};

}  // namespace bix
