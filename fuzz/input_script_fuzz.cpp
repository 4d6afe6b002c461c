// libFuzzer target: the input-script parser. Any text gives a script in frame order within the
// caps, or a script_error; nothing else.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "app/input_script.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    try {
        const app::input_script s = app::parse_input_script(text, "fuzz");
        if (static_cast<std::int64_t>(s.events.size()) > app::max_script_events) std::abort();
        for (std::size_t i = 1; i < s.events.size(); ++i)
            if (s.events[i - 1].frame > s.events[i].frame) std::abort();
    } catch (const app::script_error&) {
    }
    return 0;
}
