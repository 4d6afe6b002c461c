// libFuzzer target: the room loader. Any text gives a room or a room error (std::runtime_error);
// any other exception escapes and is reported as a crash.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <variant>

#include "engine/room.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    try {
        const engine::room_def r = engine::parse_room_json(text);
        for (const auto& p : r.instances) {
            if (!std::isfinite(p.x) || !std::isfinite(p.y)) std::abort();
            for (const auto& [k, v] : p.fields)
                if (const double* d = std::get_if<double>(&v); d && !std::isfinite(*d)) std::abort();
        }
    } catch (const std::runtime_error&) {
    }
    return 0;
}
