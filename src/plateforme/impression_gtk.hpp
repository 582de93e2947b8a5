#pragma once
// Printing from the web view. The page's print() (from the interface's printing frame, or from the main
// window) reaches the host as the web view's "print" signal; the host takes it over, so that the sheet gets
// the direction the page asks for and, for automated tests, the job can go to a PDF file without a dialog.

#include <filesystem>

#include <webkit2/webkit2.h>

namespace velmor::plateforme {

// Handles the print requests of `vue`, a view inside `fenetre` whose page scripts come from `contenu`. With
// `fichierPdf` empty the system's print dialog is shown; otherwise (automated tests) every job is written
// to that PDF file, replaced, with no dialog. `vue` and `fenetre` live until the process ends.
void installerImpression(WebKitWebView* vue, GtkWindow* fenetre, WebKitUserContentManager* contenu,
                         const std::filesystem::path& fichierPdf);

}  // namespace velmor::plateforme
