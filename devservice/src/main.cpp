/*
 * Runs the service as a console program: parse the options, start, print the address and any demo
 * accounts, then sleep until SIGINT or SIGTERM and stop. An exception during any step after option
 * parsing is printed and gives exit code 1.
 */
#include "Backend.h"
#include "DevService.h"
#include "Options.h"
#include "demo/DemoContent.h"

#include <csignal>
#include <iostream>
#include <pthread.h>

namespace {

/// Blocks SIGINT and SIGTERM in every thread, so that main can wait for them
/// with sigwait and shut down in order.
sigset_t blockStopSignals()
{
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
    return signals;
}

} // namespace

int main(int argc, char **argv)
{
    const auto parsed = parseOptions(std::vector<std::string>(argv + 1, argv + argc));
    // No options means there is nothing to run: a message with exit code 0 was asked for and goes
    // to standard output, any other is an error.
    if (!parsed.options) {
        (parsed.exitCode == 0 ? std::cout : std::cerr) << parsed.message;
        return parsed.exitCode;
    }
    // Must come before the service is created, because new threads inherit the signal mask of the
    // thread that starts them.
    const sigset_t stopSignals = blockStopSignals();
    try {
        if (parsed.options->seedDemo)
            std::cerr << "Opening " << parsed.options->dataDir.string()
                      << " (demo content is created on first start; its long mixes are rendered once, into "
                      << demo::mixCacheDir().string() << ")" << std::endl;
        DevService service(*parsed.options);
        service.start();
        std::cout << "Vorsai development service listening on " << service.baseUrl() << "\n"
                  << "Data folder: " << parsed.options->dataDir.string() << "\n";
        const auto accounts = demo::describeAccounts(service.backend());
        if (!accounts.empty()) {
            std::cout << "Demo accounts:\n";
            for (const auto &line : accounts)
                std::cout << line << "\n";
        }
        // Without the flush, a reader on a pipe might not see the address while main waits below.
        std::cout << std::flush;
        int received = 0;
        // The signal is taken here as an ordinary return value, so stop runs in normal code and
        // not inside a signal handler.
        sigwait(&stopSignals, &received);
        std::cerr << "Stopping." << std::endl;
        service.stop();
    } catch (const std::exception &error) {
        std::cerr << "vorsai-devservice: " << error.what() << std::endl;
        return 1;
    }
    return 0;
}
