#pragma once
// Values of the game's save files, read through the game's own INI access as the game reads them.
#include <string>

#include "engine/ini.h"

namespace test {

inline double saved_real(engine::ini_access& ini, const std::string& section, const std::string& key, double def,
                         const char* file = "savedata.ini") {
    if (!ini.open(file)) return def;
    const double v = ini.read_real(section, key, def);
    ini.close();
    return v;
}

inline std::string saved_text(engine::ini_access& ini, const std::string& section, const std::string& key,
                              const std::string& def, const char* file = "savedata.ini") {
    if (!ini.open(file)) return def;
    std::string v = ini.read_string(section, key, def);
    ini.close();
    return v;
}

}  // namespace test
