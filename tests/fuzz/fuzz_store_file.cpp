#include "tests/fuzz/fuzz_store_file.h"

#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <unistd.h>

namespace {

void EnterScratchDirectory()
{
    static const bool entered = [] {
        char pattern[] = "/tmp/thermistor-fuzz-XXXXXX";
        if (mkdtemp(pattern) == nullptr || chdir(pattern) != 0) {
            std::perror("scratch directory");
            std::abort();
        }
        return true;
    }();
    (void)entered;
}

} // namespace

void WriteFuzzFile(const std::string& name, const std::uint8_t* data, std::size_t size)
{
    EnterScratchDirectory();
    const int fd = open(name.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (fd < 0 || write(fd, data, size) != static_cast<ssize_t>(size)) {
        std::perror(name.c_str());
        std::abort();
    }
    close(fd);
}
