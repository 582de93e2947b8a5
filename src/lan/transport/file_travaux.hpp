#pragma once
// A fixed number of threads that run the API handlers handed to them, in order of arrival. Their number
// does not grow with the connections: the event loop holds every connection and gives a thread only the
// computing part of an answer.

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace velmor::lan {

class FileTravaux {
public:
    // Starts `nombreFils` threads (at least one); throws std::system_error when the system refuses one.
    explicit FileTravaux(unsigned nombreFils);
    // Drops the work not yet started and waits for the work being done.
    ~FileTravaux();
    FileTravaux(const FileTravaux&) = delete;
    FileTravaux& operator=(const FileTravaux&) = delete;

    // `travail` must not throw.
    void confier(std::function<void()> travail);

private:
    void travailler();

    std::mutex verrou_;
    std::condition_variable arrivee_;
    std::deque<std::function<void()>> file_;
    bool arret_ = false;
    std::vector<std::thread> fils_;
};

}  // namespace velmor::lan
