#pragma once
// Internal to the platform folder: the pieces the window assembles.

#include <webkit2/webkit2.h>

#include "assets/table_assets.hpp"
#include "plateforme/fenetre.hpp"

namespace velmor::plateforme {

// Serves `velmor://app/...` from the asset table and marks the scheme secure (a secure context gives the
// page IndexedDB, localStorage and WebCrypto). `table` must outlive the context.
void enregistrerSchemaVelmor(WebKitWebContext* contexte, const assets::TableAssets& table);

// Installs the bridge: the page script that defines `velmorHote` and the "velmor" message handler whose
// replies come from `traiter`. Only the interface's own page (velmor://app/) is answered. `vue` and the
// returned state live until the process ends.
void installerPasserelle(WebKitUserContentManager* contenu, WebKitWebView* vue, TraiteurMessages traiter);

// The longest the window waits for the page's last backup before closing anyway. The key is already
// derived (it is kept), so a backup is encrypting and writing one file: seconds at most. Past this the page
// is taken as stuck, and quitting must not depend on it.
inline constexpr guint kAttenteMaxDerniereSauvegardeSecondes = 30;

// Closing the window (its close button) or a SIGTERM, SIGINT or SIGHUP lets the page write a last
// automatic backup (`globalThis.velmorAvantFermeture`, awaited, at most `attenteMaxSecondes`) before the
// window goes. The web view's own "close" (window.close(), the test driver) stays immediate.
void installerFermetureAvecSauvegarde(GtkWidget* fenetre, WebKitWebView* vue,
                                      guint attenteMaxSecondes = kAttenteMaxDerniereSauvegardeSecondes);

// VELMOR_MESURE_DEMARRAGE: prints "premier-affichage <nanoseconds since 1970>" on stdout at the first paint.
void installerMesureDemarrage(WebKitUserContentManager* contenu);

}  // namespace velmor::plateforme
