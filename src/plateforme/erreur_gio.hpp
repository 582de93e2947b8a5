#pragma once
// GIO's failures in the product's words. GIO's own message is English (or whatever language the
// desktop runs) and may quote the path or address it was given: it only goes to the diagnostic line.

#include <string>

#include <glib.h>

namespace velmor::plateforme {

// A French description of why the default program could not be started, in lower case to read on after
// "Ouverture externe impossible : ". A null error (GIO failed without saying why) counts as no program.
std::string descriptionErreurLancement(const GError* erreur);

}  // namespace velmor::plateforme
