// Which connection gives way at a cap, the bytes budget of bodies, and the cap drawn from the descriptors
// the process may open.

#include <gtest/gtest.h>

#include "lan/transport/limites_connexions.hpp"
#include "lan/transport/registre_connexions.hpp"

namespace velmor::lan {
namespace {

using std::chrono::seconds;
using Instant = RegistreConnexions::Instant;

const Instant t0{};

TEST(RegistreConnexions, UneAdresseASonPlafondPerdSaPlusAncienneConnexionEnAttente) {
    RegistreConnexions registre(100, 3);
    ASSERT_TRUE(registre.admettre(1, "10.0.0.9", t0 + seconds(1)).admise);
    ASSERT_TRUE(registre.admettre(2, "10.0.0.9", t0 + seconds(2)).admise);
    ASSERT_TRUE(registre.admettre(3, "10.0.0.9", t0 + seconds(3)).admise);
    registre.marquer(1, RegistreConnexions::Attente::Reponse);  // being answered: it does not give way
    ASSERT_TRUE(registre.admettre(4, "10.0.0.5", t0).admise);   // another address, untouched

    const auto quatrieme = registre.admettre(5, "10.0.0.9", t0 + seconds(4));
    EXPECT_TRUE(quatrieme.admise);
    EXPECT_EQ(quatrieme.evincee, 2u);  // oldest of that address that waits for its peer
    EXPECT_EQ(registre.tailleAdresse("10.0.0.9"), 3u);
    EXPECT_EQ(registre.tailleAdresse("10.0.0.5"), 1u);

    // When every connection of the address is being answered, the new one is refused.
    registre.marquer(3, RegistreConnexions::Attente::Reponse);
    registre.marquer(5, RegistreConnexions::Attente::Reponse);
    const auto refusee = registre.admettre(6, "10.0.0.9", t0 + seconds(5));
    EXPECT_FALSE(refusee.admise);
    EXPECT_FALSE(refusee.evincee);
    EXPECT_EQ(registre.taille(), 4u);
}

TEST(RegistreConnexions, AuPlafondGlobalLaPlusAncienneEnAttenteCedeSaPlace) {
    RegistreConnexions registre(3, 10);
    ASSERT_TRUE(registre.admettre(1, "10.0.0.1", t0 + seconds(5)).admise);
    ASSERT_TRUE(registre.admettre(2, "10.0.0.2", t0 + seconds(1)).admise);
    ASSERT_TRUE(registre.admettre(3, "10.0.0.3", t0 + seconds(3)).admise);
    const auto admission = registre.admettre(4, "10.0.0.4", t0 + seconds(6));
    EXPECT_TRUE(admission.admise);
    EXPECT_EQ(admission.evincee, 2u);
    EXPECT_EQ(registre.taille(), 3u);
    EXPECT_EQ(registre.tailleAdresse("10.0.0.2"), 0u);

    for (const std::uint64_t id : {1u, 3u, 4u}) registre.marquer(id, RegistreConnexions::Attente::Reponse);
    EXPECT_FALSE(registre.admettre(5, "10.0.0.5", t0 + seconds(7)).admise);
    registre.retirer(3);
    EXPECT_TRUE(registre.admettre(6, "10.0.0.5", t0 + seconds(8)).admise);
}

TEST(RegistreConnexions, UneConnexionDejaServieCedeAvantUneRequeteEnCours) {
    RegistreConnexions registre(3, 10);
    ASSERT_TRUE(registre.admettre(1, "10.0.0.1", t0 + seconds(1)).admise);
    ASSERT_TRUE(registre.admettre(2, "10.0.0.1", t0 + seconds(2)).admise);
    ASSERT_TRUE(registre.admettre(3, "10.0.0.1", t0 + seconds(3)).admise);
    registre.marquer(3, RegistreConnexions::Attente::Fin);  // answered, waiting for the peer to close
    EXPECT_EQ(registre.admettre(4, "10.0.0.2", t0 + seconds(4)).evincee, 3u);
    EXPECT_EQ(registre.admettre(5, "10.0.0.2", t0 + seconds(5)).evincee, 1u);
}

TEST(BudgetOctets, RefuseCeQuiDepasseEtRendCeQuiEstLibere) {
    BudgetOctets budget(100);
    EXPECT_TRUE(budget.reserver(60));
    EXPECT_FALSE(budget.reserver(41));
    EXPECT_EQ(budget.utilises(), 60u);
    EXPECT_TRUE(budget.reserver(40));
    EXPECT_FALSE(budget.reserver(1));
    budget.liberer(60);
    EXPECT_TRUE(budget.reserver(60));
    EXPECT_FALSE(budget.reserver(SIZE_MAX));  // no overflow past the maximum
}

TEST(LimitesConnexions, LePlafondTientDansLesDescripteurs) {
    const LimitesConnexions limites;  // 512 by default
    const struct {
        std::size_t descripteurs;
        std::size_t plafond;
    } cas[] = {{1'048'576, 512},
               {1024, 512},
               {512, 512 - kDescripteursReserves},
               {256, 256 - kDescripteursReserves},
               {64, 16}};
    for (const auto& c : cas) EXPECT_EQ(connexionsMaxEffectives(limites, c.descripteurs), c.plafond) << c.descripteurs;
}

}  // namespace
}  // namespace velmor::lan
