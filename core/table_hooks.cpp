/*
 * Builds the shared hook table on first use, so registrars in any order can fill it.
 */
#include "core/table_hooks.h"

table_hooks& hooks() {
    static table_hooks h;
    return h;
}
