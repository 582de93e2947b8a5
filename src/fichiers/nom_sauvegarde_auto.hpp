#pragma once
// The names of automatic backup files: "VELMOR-auto-AAAA-MM-JJ_HH-MM-SS.json". The host lists, writes and
// removes only files of this exact shape in the backup folder, so a command can never reach another file
// of that folder, nor leave it (no separator, no "..", nothing but digits in the variable part).

#include <string_view>

namespace velmor {

// True when `nom` is "VELMOR-auto-" + 4 digits + "-" + 2 + "-" + 2 + "_" + 2 + "-" + 2 + "-" + 2 + ".json".
// The digits are not read as a date: the interface makes the names, the host only keeps their shape.
bool estNomSauvegardeAuto(std::string_view nom);

}  // namespace velmor
