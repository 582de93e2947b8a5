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

// VELMOR_MESURE_DEMARRAGE: prints "premier-affichage <nanoseconds since 1970>" on stdout at the first paint.
void installerMesureDemarrage(WebKitUserContentManager* contenu);

}  // namespace velmor::plateforme
