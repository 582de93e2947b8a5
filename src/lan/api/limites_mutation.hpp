#pragma once
// Bounds on what collaborators' changes may make the server hold between two pulls or publications by
// the owner's interface. Each is far above what a team reaches at work (the owner's interface pulls every
// two seconds and publishes right after), and each refusal leaves everything already accepted in place.

#include <cstddef>
#include <string_view>

namespace velmor::lan {

// Changes waiting for the pull. Five collaborators saving a record every ten seconds for a whole working
// day make about 15,000; beyond this the owner's interface has stopped pulling, and the browsers' own
// queues keep the changes until it comes back.
inline constexpr std::size_t kMutationsEnAttenteMax = 30'000;
// Bytes (as written to the pending changes' file) that collaborators added to the shared data since the
// owner's interface last published them, pending changes included. A record typed in a form is a
// kilobyte or two: this is well over 10,000 of them, and it bounds the memory and the file.
inline constexpr std::size_t kOctetsRecusMax = 32 * 1024 * 1024;
// Deletion records held: the owner's interface publishes at most 2000, plus collaborators' deletions
// pending, bounded like the queue above.
inline constexpr std::size_t kTombstonesMax = 2000 + kMutationsEnAttenteMax;
// One change as stored (its record with the envelope fields): records are flat, and their longest field
// is a free-text note; 256 KiB holds a hundred pages of it.
inline constexpr std::size_t kTailleMaxChangement = 256 * 1024;
// Identifiers of records and operations are UUIDs of 36 characters; longer ones would only inflate the
// lists of ids and deletion records that every change and the state file carry.
inline constexpr std::size_t kLongueurMaxIdentifiant = 256;

// Refusal (503) when the queue or the shared data are full: the browser keeps the change in its own queue
// and sends it again later, after the owner's interface has pulled and published.
inline constexpr std::string_view kMessageTropEnAttente =
    "Trop de modifications en attente : réessayez après la synchronisation du poste principal.";
// Refusal (413) of a record above kTailleMaxChangement.
inline constexpr std::string_view kMessageFicheTropGrosse =
    "Fiche trop volumineuse : l'appareil maître n'accepte pas une fiche de plus de 256 Kio.";
// Refusal (400) of an identifier above kLongueurMaxIdentifiant.
inline constexpr std::string_view kMessageIdentifiantTropLong =
    "Identifiant trop long : l'appareil maître n'accepte pas un identifiant de plus de 256 octets.";

}  // namespace velmor::lan
