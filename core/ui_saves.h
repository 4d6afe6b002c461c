#pragma once
// The save-file writes of the dialogs and their input (each one opens, writes and closes).
#include <string>

void scr_save_name(const std::string& name);       // "Name" of "Usuario"
std::string scr_load_user_id();                     // "ID" of "Usuario", "" when absent
void scr_save_coin_value();                         // "valor" and "moned" of "save1"
void scr_save_daily_bonus_day(double day_number);  // "daily_bonus_day" of "save1"
