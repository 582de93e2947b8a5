// The rule of closing after the page's last backup: which request waits, which is ignored, which closes.

#include "plateforme/fermeture_differee.hpp"

#include <gtest/gtest.h>

namespace {

using velmor::plateforme::ActionFermeture;
using velmor::plateforme::FermetureDifferee;

// The three inputs the rule receives: a close request, an end of waiting (the page's answer or the
// cap), and a close done outside the rule.
enum class Evenement { demande, fin, fermetureAilleurs };

TEST(FermetureDifferee, SuitesDEvenements) {
    // Short aliases keep each step of the table below on one line.
    constexpr auto lancer = ActionFermeture::lancerDerniereSauvegarde;
    constexpr auto ignorer = ActionFermeture::ignorer;
    constexpr auto fermer = ActionFermeture::fermer;
    // For each event: what a request answers, or whether an end (the page's answer or the cap) closes.
    struct Pas {
        // Steps of kind fermetureAilleurs leave action and fermeMaintenant at their defaults,
        // which are never checked.
        Evenement evenement;
        ActionFermeture action = ignorer;  // for a request
        bool fermeMaintenant = false;      // for an end
    };
    const struct {
        const char* nom;
        std::vector<Pas> pas;
    } cas[] = {
        {"la page répond", {{Evenement::demande, lancer}, {Evenement::fin, ignorer, true}}},
        {"un double clic attend la page",
         {{Evenement::demande, lancer}, {Evenement::demande, ignorer}, {Evenement::fin, ignorer, true}}},
        {"la troisième demande ferme sans attendre",
         {{Evenement::demande, lancer},
          {Evenement::demande, ignorer},
          {Evenement::demande, fermer},
          {Evenement::fin, ignorer, false},
          {Evenement::demande, ignorer}}},
        {"le délai puis la réponse tardive",
         {{Evenement::demande, lancer}, {Evenement::fin, ignorer, true}, {Evenement::fin, ignorer, false}}},
        {"fermée par la page elle-même",
         {{Evenement::demande, lancer},
          {Evenement::fermetureAilleurs},
          {Evenement::fin, ignorer, false},
          {Evenement::demande, ignorer}}},
        {"après fermeture plus rien", {{Evenement::fermetureAilleurs}, {Evenement::demande, ignorer}}},
    };
    for (const auto& c : cas) {
        // A fresh rule per case, so one case's closed state never carries into the next.
        FermetureDifferee regle;
        // Step index for failure messages, e.g. "la troisième demande ferme sans attendre, pas 2"
        // is the request expected to answer fermer.
        int i = 0;
        for (const auto& p : c.pas) {
            switch (p.evenement) {
                case Evenement::demande:
                    EXPECT_EQ(regle.demander(), p.action) << c.nom << ", pas " << i;
                    break;
                case Evenement::fin:
                    EXPECT_EQ(regle.terminer(), p.fermeMaintenant) << c.nom << ", pas " << i;
                    break;
                case Evenement::fermetureAilleurs:
                    // Returns nothing to check; later steps show its effect, as an end that then
                    // answers false.
                    regle.signalerFermeture();
                    break;
            }
            ++i;
        }
        // Every case ends closed, whether by the page's answer, the cap, a third request or a
        // close elsewhere.
        EXPECT_TRUE(regle.fermee()) << c.nom;
    }
}

}  // namespace
