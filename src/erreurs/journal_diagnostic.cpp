#include "erreurs/journal_diagnostic.hpp"

#include <cstdio>
#include <string>

namespace velmor {

namespace {

// A library's message can quote what it was given; one line of diagnostic never needs more than this.
constexpr std::size_t kLongueurMaxDetail = 512;

}  // namespace

void noterDiagnostic(std::string_view origine, std::string_view detail) {
    std::string ligne = "velmor: ";
    ligne += origine;
    ligne += ": ";
    for (const char c : detail.substr(0, kLongueurMaxDetail)) {
        const auto u = static_cast<unsigned char>(c);
        ligne += (u < 0x20 || u == 0x7f) ? ' ' : c;
    }
    ligne += '\n';
    // Standard error is unbuffered: one fwrite is one write of the whole line.
    std::fwrite(ligne.data(), 1, ligne.size(), stderr);
}

}  // namespace velmor
