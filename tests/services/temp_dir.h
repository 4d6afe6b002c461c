#pragma once
#include "tests/support/temp_dir.h"

using test::temp_dir;
