#pragma once
// When the user closes the window or the session ends (SIGTERM, SIGINT, SIGHUP), the page first gets the
// chance to write a last automatic backup; the window closes when the page is done, or after a bounded
// wait so that a stuck page never keeps the program open. This is the rule alone, portable and tested
// without a window; fermeture_gtk.cpp wires it to the window's events.

namespace velmor::plateforme {

// What to do with a close request.
enum class ActionFermeture {
    lancerDerniereSauvegarde,  // ask the page for its last backup and wait for it
    ignorer,                   // a backup is under way (an impatient second click, a repeated signal)
    fermer,                    // close now
};

class FermetureDifferee {
public:
    // The first request starts the last backup; a second one during the wait is ignored, so that a double
    // click does not lose the backup; a third means the user insists, and the window closes at once.
    // Once closed, every request is ignored.
    ActionFermeture demander();

    // The page's last backup ended (well or not) or the wait reached its cap: true when the window is to be
    // closed now, false when it was already closed (the other of the two came first).
    bool terminer();

    // The window went away by another path (the page's window.close(), the driver of automated tests).
    void signalerFermeture() { fermee_ = true; }

    bool fermee() const { return fermee_; }

private:
    int demandes_ = 0;
    bool fermee_ = false;
};

}  // namespace velmor::plateforme
