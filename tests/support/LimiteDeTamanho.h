#pragma once
// A limit on the size of the files this process writes, while it lives: how
// the tests make a disk fill up under a writer.
#include <csignal>
#include <sys/resource.h>

namespace test {

class LimiteDeTamanho {
public:
    explicit LimiteDeTamanho(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &antes_);
        sinal_ = std::signal(SIGXFSZ, SIG_IGN); // the write fails instead of ending the process
        rlimit limite = antes_;
        limite.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limite);
    }
    ~LimiteDeTamanho()
    {
        setrlimit(RLIMIT_FSIZE, &antes_);
        std::signal(SIGXFSZ, sinal_);
    }
    LimiteDeTamanho(const LimiteDeTamanho&) = delete;
    LimiteDeTamanho& operator=(const LimiteDeTamanho&) = delete;

private:
    rlimit antes_{};
    void (*sinal_)(int) = nullptr;
};

} // namespace test
