#pragma once
// Makes every write past `octets` bytes of a file fail with EFBIG for the life of the object: a real
// write failure of the system half-way through a file, which holds for root as well (unlike a read-only
// folder). The signal the system sends along with it is ignored meanwhile, as a full disk sends none.

#include <csignal>

#include <sys/resource.h>

namespace velmor::essais {

class LimiteTailleFichier {
public:
    explicit LimiteTailleFichier(rlim_t octets) {
        ::getrlimit(RLIMIT_FSIZE, &avant_);
        signalAvant_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limite = avant_;
        limite.rlim_cur = octets;
        ::setrlimit(RLIMIT_FSIZE, &limite);
    }
    ~LimiteTailleFichier() {
        ::setrlimit(RLIMIT_FSIZE, &avant_);
        std::signal(SIGXFSZ, signalAvant_);
    }
    LimiteTailleFichier(const LimiteTailleFichier&) = delete;
    LimiteTailleFichier& operator=(const LimiteTailleFichier&) = delete;

private:
    rlimit avant_{};
    void (*signalAvant_)(int) = SIG_DFL;
};

}  // namespace velmor::essais
