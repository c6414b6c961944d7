/*
 * Puts each fuzz input into a named file in a temporary directory, which the process enters once,
 * on the first write, and removes at exit. A failed set-up or write aborts, so that the reader
 * never runs on the wrong bytes.
 */
#include "tests/fuzz/fuzz_store_file.h"

#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <unistd.h>

namespace {

char scratchDirectory[] = "/tmp/thermistor-fuzz-XXXXXX";
std::string lastFile;

void RemoveScratchDirectory()
{
    if (!lastFile.empty())
        unlink(lastFile.c_str());
    // rmdir removes only an empty directory, so the file has to go first.
    rmdir(scratchDirectory);
}

void EnterScratchDirectory()
{
    static const bool entered = [] {
        if (mkdtemp(scratchDirectory) == nullptr || chdir(scratchDirectory) != 0) {
            std::perror("scratch directory");
            std::abort();
        }
        std::atexit(RemoveScratchDirectory);
        return true;
    }();
    (void)entered;
}

}  // namespace

void WriteFuzzFile(const std::string& name, const std::uint8_t* data, std::size_t size)
{
    EnterScratchDirectory();
    lastFile = name;
    const int fd = open(name.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (fd < 0 || write(fd, data, size) != static_cast<ssize_t>(size)) {
        std::perror(name.c_str());
        std::abort();
    }
    close(fd);
}
