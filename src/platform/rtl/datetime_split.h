#pragma once
// Internal: a date-time value as a whole day number and milliseconds into that day.
#include <cstdint>

#include "rtl/sysutils.h"

namespace rtl {

// Days of 0001-01-01 and 9999-12-31 relative to 1899-12-30.
constexpr std::int64_t MinDay = -693593;
constexpr std::int64_t MaxDay = 2958465;

struct TDaySplit {
    std::int64_t Day = 0;   // the date part, days since 1899-12-30
    std::int64_t MSec = 0;  // 0 .. MSecsPerDay - 1
    bool Valid = false;     // false for NaN, infinities and dates outside years 1..9999
};

// Negative values follow the usual convention: the integer part is the date and
// the absolute fraction the time (-1.25 is 29 December 1899, 06:00). The time is
// rounded to the nearest millisecond, carrying into the date.
TDaySplit SplitDateTime(TDateTime value);

// The day number and the time back to a value, by the same convention.
TDateTime JoinDateTime(std::int64_t day, std::int64_t msec);

struct TCivilDate {
    int Year, Month, Day;
};
TCivilDate CivilFromDay(std::int64_t day);
std::int64_t DayFromCivil(int year, int month, int day);
int DaysInMonth(int year, int month);
// 0 = Sunday.
int DayOfWeek(std::int64_t day);

}  // namespace rtl
