/*
 * Holds the one shared hook table.
 */
#include "core/round_services.h"

// Built on first call, so static registrars may run in any order.
round_services& services() {
    static round_services s;
    return s;
}
