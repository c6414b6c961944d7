#include <cstddef>
#include <cstdint>
#include <stdexcept>

#include "store/thermistor_db.h"
#include "tests/fuzz/fuzz_store_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    WriteFuzzFile("remin", data, size);
    // The last byte picks a record number at which the visit stops, to exercise early ends.
    const std::uint64_t stopAt = size > 0 ? data[size - 1] % 16 : 0;
    try {
        ReadThermistorRecords([stopAt](const ThermistorRecord&, std::uint64_t number) {
            return number == stopAt ? Visit::Stop : Visit::GoOn;
        });
    } catch (const std::runtime_error&) {
    }
    return 0;
}
