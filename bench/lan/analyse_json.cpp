// Time to parse a flat JSON array of empty objects ("[{},{},…]") of 10,000, 100,000 and 1,000,000
// items with the server's JSON reading (depth check, then parsing), as a change's body is read. The time
// per item must stay about the same from one size to the next: a step that grows with the square of the
// size shows as a time per item ten times larger at each size.
// Built and run by bench_lan.sh.

#include <chrono>
#include <cstdio>
#include <string>

#include "lan/outils/json_champs.hpp"

int main() {
    for (const std::size_t n : {10'000UL, 100'000UL, 1'000'000UL}) {
        std::string texte = "[";
        for (std::size_t i = 0; i < n; ++i) texte += i ? ",{}" : "{}";
        texte += "]";
        double meilleur = 1e30;
        for (int essai = 0; essai < 3; ++essai) {
            const auto debut = std::chrono::steady_clock::now();
            const auto json = velmor::lan::analyserJson(texte);
            const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - debut).count();
            if (!json || json->size() != n) {
                std::printf("analyse refusée pour %zu éléments\n", n);
                return 1;
            }
            if (ms < meilleur) meilleur = ms;
        }
        std::printf("%9zu éléments (%8zu octets) : %9.2f ms, %6.1f ns par élément\n", n, texte.size(), meilleur,
                    meilleur * 1e6 / static_cast<double>(n));
    }
    return 0;
}
