// The request reader as a table of raw requests. Each case is read three times, with the bytes
// arriving one at a time, in chunks of 7 and all at once: the outcome must not depend on how the
// network splits them.

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "lan/transport/requete_http.hpp"

namespace velmor::lan {
namespace {

// Feeds raw requests to lireRequete through SourceMemoire, an in-memory source whose lire hands
// out at most `morceau` bytes per call and returns 0 once the bytes run out, which the reader
// takes as the peer closing. The table test reads each case three times: with chunks of 1, of 7
// and of kTailleMorceau bytes. It compares each parsed field with the case's Attendu, or expects
// no request when the case has none. Further tests check that an announced length is capped at
// kTailleMaxCorps, that the reader stops calling lire once the announced body is in, and how
// lireLongueurContenu maps raw header values.
class SourceMemoire final : public SourceOctets {
public:
    SourceMemoire(std::string octets, std::size_t morceau) : octets_(std::move(octets)), morceau_(morceau) {}
    std::ptrdiff_t lire(char* tampon, std::size_t taille) override {
        // Takes the smallest of the caller's room, the chunk size and what is left. position_
        // never passes octets_.size(), so the subtraction cannot wrap. Example: 10 bytes in chunks
        // of 7 give reads of 7, then 3, then 0.
        const std::size_t n = std::min({taille, morceau_, octets_.size() - position_});
        octets_.copy(tampon, n, position_);
        position_ += n;
        // Counts every call, including one that returns 0; NeLitPasAuDelaDuCorpsAnnonce checks
        // this count.
        ++lectures;
        return static_cast<std::ptrdiff_t>(n);  // 0 at the end: the peer closed
    }
    std::size_t lectures = 0;

private:
    std::string octets_;
    std::size_t morceau_;
    std::size_t position_ = 0;
};

// Builds a fresh source on each call, so every chunk size starts reading from the first byte.
std::optional<RequeteHttp> lire(const std::string& octets, std::size_t morceau) {
    SourceMemoire source(octets, morceau);
    return lireRequete(source);
}

struct Attendu {
    // The defaults (no bearer token, length 0, empty body) describe a request that carries neither
    // an Authorization header nor a Content-Length header.
    Attendu(std::string m, std::string c, std::string p, std::string j = "", std::size_t l = 0, std::string b = "")
        : methode(std::move(m)),
          chemin(std::move(c)),
          parametres(std::move(p)),
          jeton(std::move(j)),
          longueur(l),
          corps(std::move(b)) {}
    std::string methode, chemin, parametres, jeton;
    std::size_t longueur;
    std::string corps;
};

struct Cas {
    const char* nom;
    std::string octets;
    std::optional<Attendu> attendu;  // empty: no request (no answer is due)
};

// total must be at least 23, the 19 bytes of debut plus the 4 of fin, or the size_t subtraction
// wraps. For 65535 this gives 65512 'a' bytes. The 65535 and 65536 cases put the limit on the
// whole header block, blank line included.
std::string enTeteDeTaille(std::size_t total) {
    // "GET / HTTP/1.1\r\nX: aaaa...\r\n\r\n" of exactly `total` bytes.
    const std::string debut = "GET / HTTP/1.1\r\nX: ";
    const std::string fin = "\r\n\r\n";
    return debut + std::string(total - debut.size() - fin.size(), 'a') + fin;
}

// Built once on first use and returned by reference, so the test loop does not rebuild the
// multi-kilobyte header cases.
const std::vector<Cas>& cas() {
    static const std::vector<Cas> tous = {
        {"simple", "GET /assets/app.js?v=2&x HTTP/1.1\r\nHost: h\r\n\r\n", Attendu{"GET", "/assets/app.js", "v=2&x"}},
        {"chemin_garde_tel_quel", "GET /a%2e%2e/b?q HTTP/1.1\r\n\r\n", Attendu{"GET", "/a%2e%2e/b", "q"}},
        {"seulement_deux_mots", "OPTIONS *\r\n\r\n", Attendu{"OPTIONS", "*", ""}},
        {"methode_telle_quelle", "get / HTTP/1.1\r\n\r\n", Attendu{"get", "/", ""}},
        {"blancs_multiples", "  POST \t /api/wifi/login   HTTP/1.1\r\n\r\n", Attendu{"POST", "/api/wifi/login", ""}},
        {"ligne_requete_un_seul_mot", "GET\r\nHost: h\r\n\r\n", std::nullopt},
        {"ligne_requete_vide", "\r\nGET / HTTP/1.1\r\n\r\n", std::nullopt},
        {"fin_avant_ligne_vide", "GET / HTTP/1.1\r\nHost: h\r\n", std::nullopt},
        {"lf_seuls_jamais_termines", "GET / HTTP/1.1\n\n", std::nullopt},
        {"en_tete_65535_octets", enTeteDeTaille(65535), Attendu{"GET", "/", ""}},
        {"en_tete_65536_octets", enTeteDeTaille(65536), std::nullopt},
        {"70000_octets_sans_ligne_vide", "GET / HTTP/1.1\r\nX: " + std::string(70000, 'a'), std::nullopt},
        {"lignes_sans_deux_points_ignorees", "GET / HTTP/1.1\r\nn'importe quoi\r\ncontent-length: 2\r\n\r\nok",
         Attendu{"GET", "/", "", "", 2, "ok"}},
        {"cr_avant_lf_seul_retire", "GET / HTTP/1.1\nContent-Length: 1\r\n\r\nx", Attendu{"GET", "/", "", "", 1, "x"}},
        // content-length forms
        {"longueur_avec_plus", "POST /p HTTP/1.1\r\nContent-Length: +3\r\n\r\nabc",
         Attendu{"POST", "/p", "", "", 3, "abc"}},
        {"longueur_entouree_de_blancs", "POST /p HTTP/1.1\r\nContent-Length:   3  \r\n\r\nabc",
         Attendu{"POST", "/p", "", "", 3, "abc"}},
        {"longueur_negative", "POST /p HTTP/1.1\r\nContent-Length: -3\r\n\r\nabc",
         Attendu{"POST", "/p", "", "", 0, ""}},
        {"longueur_signe_seul", "POST /p HTTP/1.1\r\nContent-Length: +\r\n\r\nabc",
         Attendu{"POST", "/p", "", "", 0, ""}},
        {"longueur_non_chiffre", "POST /p HTTP/1.1\r\nContent-Length: 3a\r\n\r\nabc",
         Attendu{"POST", "/p", "", "", 0, ""}},
        {"longueur_hors_64_bits", "POST /p HTTP/1.1\r\nContent-Length: 18446744073709551616\r\n\r\nabc",
         Attendu{"POST", "/p", "", "", 0, ""}},
        {"longueur_vide", "POST /p HTTP/1.1\r\nContent-Length:\r\n\r\nabc", Attendu{"POST", "/p", "", "", 0, ""}},
        {"corps_plus_long_coupe", "POST /p HTTP/1.1\r\nContent-Length: 2\r\n\r\nabcdef",
         Attendu{"POST", "/p", "", "", 2, "ab"}},
        {"corps_plus_court_garde", "POST /p HTTP/1.1\r\nContent-Length: 10\r\n\r\nabc",
         Attendu{"POST", "/p", "", "", 10, "abc"}},
        {"nom_en_tete_toute_casse", "POST /p HTTP/1.1\r\n  CONTENT-length : 1\r\n\r\nz",
         Attendu{"POST", "/p", "", "", 1, "z"}},
        {"longueur_repetee_la_derniere_gagne", "POST /p HTTP/1.1\r\nContent-Length: 3\r\ncontent-length: 1\r\n\r\nabc",
         Attendu{"POST", "/p", "", "", 1, "a"}},
        {"longueur_repetee_invalide_gagne_aussi",
         "POST /p HTTP/1.1\r\nContent-Length: 3\r\ncontent-length: x\r\n\r\nabc", Attendu{"POST", "/p", "", "", 0, ""}},
        // bearer forms
        {"porteur", "GET / HTTP/1.1\r\nAuthorization: Bearer abc123\r\n\r\n", Attendu{"GET", "/", "", "abc123"}},
        {"porteur_minuscule_et_blancs", "GET / HTTP/1.1\r\nauthorization:   bearer    abc   \r\n\r\n",
         Attendu{"GET", "/", "", "abc"}},
        {"porteur_majuscules_refuse", "GET / HTTP/1.1\r\nAuthorization: BEARER abc\r\n\r\n",
         Attendu{"GET", "/", "", ""}},
        {"autre_schema", "GET / HTTP/1.1\r\nAuthorization: Basic dXNlcjpwdw==\r\n\r\n", Attendu{"GET", "/", "", ""}},
        {"porteur_sans_jeton", "GET / HTTP/1.1\r\nAuthorization: Bearer \r\n\r\n", Attendu{"GET", "/", "", ""}},
        {"porteur_repete_le_dernier_valide_gagne",
         "GET / HTTP/1.1\r\nAuthorization: Bearer un\r\nAuthorization: Bearer deux\r\n\r\n",
         Attendu{"GET", "/", "", "deux"}},
        {"porteur_repete_invalide_garde_le_premier",
         "GET / HTTP/1.1\r\nAuthorization: Bearer un\r\nAuthorization: Basic x\r\n\r\n", Attendu{"GET", "/", "", "un"}},
    };
    return tous;
}

TEST(LecteurRequete, TableDeRequetesBrutesQuelQueSoitLeDecoupage) {
    for (const Cas& c : cas()) {
        // kTailleMorceau is the reader's own chunk size, so this pass delivers each case in as few
        // reads as the reader asks for.
        for (const std::size_t morceau : {std::size_t{1}, std::size_t{7}, kTailleMorceau}) {
            SCOPED_TRACE(std::string(c.nom) + " / morceaux de " + std::to_string(morceau));
            const auto lue = lire(c.octets, morceau);
            // ASSERT returns from the whole test body, so the first case that parses when it
            // should not, or the reverse, ends the run. SCOPED_TRACE names the case and chunk size
            // in that failure.
            ASSERT_EQ(lue.has_value(), c.attendu.has_value());
            if (!lue) continue;
            EXPECT_EQ(lue->methode, c.attendu->methode);
            EXPECT_EQ(lue->chemin, c.attendu->chemin);
            EXPECT_EQ(lue->parametres, c.attendu->parametres);
            EXPECT_EQ(lue->jetonPorteur, c.attendu->jeton);
            EXPECT_EQ(lue->longueurContenu, c.attendu->longueur);
            EXPECT_EQ(lue->corps, c.attendu->corps);
        }
    }
}

TEST(LecteurRequete, LongueurAnnonceeDe10MoCoupeeA4Mio) {
    // The body sent (5 MiB) is more than the cap, so both the reported length and the body size
    // show the clamp. The announced 10 000 000 becomes kTailleMaxCorps.
    const std::string corps(5 * 1024 * 1024, 'x');
    const auto lue = lire("POST /api/wifi/mutate HTTP/1.1\r\nContent-Length: 10000000\r\n\r\n" + corps, kTailleMorceau);
    ASSERT_TRUE(lue);
    EXPECT_EQ(lue->longueurContenu, kTailleMaxCorps);
    EXPECT_EQ(lue->corps.size(), kTailleMaxCorps);
}

TEST(LecteurRequete, NeLitPasAuDelaDuCorpsAnnonce) {
    // A peer that keeps the connection open after its body must be answered without waiting for more.
    SourceMemoire source("POST /p HTTP/1.1\r\nContent-Length: 5000\r\n\r\n" + std::string(5000, 'b') + "SUITE",
                         kTailleMorceau);
    const auto lue = lireRequete(source);
    ASSERT_TRUE(lue);
    EXPECT_EQ(lue->corps, std::string(5000, 'b'));
    // Exactly two calls means the reader stopped once the 5000 announced bytes were in. It never
    // asked for the trailing "SUITE" and never waited for the end of the stream.
    EXPECT_EQ(source.lectures, 2u);
}

TEST(LecteurRequete, ValeursDeContentLength) {
    // A digit string, with an optional single sign as the table shows, is read as a number and
    // clamped to 4194304. Example: "4194305" gives 4194304, and so does the largest 64-bit value.
    // Doubled signs or inner blanks give 0.
    EXPECT_EQ(lireLongueurContenu("0"), 0u);
    EXPECT_EQ(lireLongueurContenu("4194304"), 4194304u);
    EXPECT_EQ(lireLongueurContenu("4194305"), 4194304u);
    EXPECT_EQ(lireLongueurContenu("18446744073709551615"), 4194304u);  // the largest 64-bit value is a number
    EXPECT_EQ(lireLongueurContenu("++1"), 0u);
    EXPECT_EQ(lireLongueurContenu("1 2"), 0u);
}

}  // namespace
}  // namespace velmor::lan
