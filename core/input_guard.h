#pragma once
// The input guard: buttons of the tables and menus do nothing while a dialog, the first-play
// tutorial or the welcome overlay is up. The ranking overlay and the daily-bonus panel do not
// count; callers that care test them themselves.
bool scr_any_modal_open();
