// Calendar arithmetic on day numbers (proleptic Gregorian, days since 1899-12-30).
#include "rtl/datetime_split.h"

#include <cmath>

namespace rtl {

namespace {
// 1970-01-01 is day 25569; the civil algorithms below count from there.
constexpr std::int64_t UnixEpochDay = 25569;

// Rounds the quotient down where C++ truncates towards zero: FloorDiv(-1, 400) is -1, not 0. This
// keeps the remainder within the 400-year era non-negative.
std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {
    std::int64_t q = a / b;
    if ((a % b != 0) && ((a < 0) != (b < 0))) --q;
    return q;
}
}  // namespace

TDaySplit SplitDateTime(TDateTime value) {
    TDaySplit r;
    // Leaves Valid false; the limit also keeps the casts below within the range of the integer
    // type.
    if (!std::isfinite(value) || std::fabs(value) > 1e7) return r;
    const double whole = std::trunc(value);
    r.Day = static_cast<std::int64_t>(whole);
    r.MSec = std::llround(std::fabs(value - whole) * MSecsPerDay);
    if (r.MSec >= MSecsPerDay) {  // rounded up to the next midnight
        r.MSec -= MSecsPerDay;
        r.Day += value < 0 ? -1 : 1;
    }
    // Checked after the carry, so a time that rounds past the end of 9999-12-31 is invalid. Day
    // and MSec are filled in even then, so callers must look at Valid first.
    r.Valid = r.Day >= MinDay && r.Day <= MaxDay;
    return r;
}

TDateTime JoinDateTime(std::int64_t day, std::int64_t msec) {
    // One division each way, so whole milliseconds come back as the same double.
    if (day >= 0) return static_cast<double>(day * MSecsPerDay + msec) / MSecsPerDay;
    // Day -1 with 21600000 ms gives -(86400000 + 21600000) / 86400000 = -1.25. msec must lie
    // within one day, or it would spill into the date part.
    return -static_cast<double>(-day * MSecsPerDay + msec) / MSecsPerDay;
}

// Counts years from 1 March, so the leap day comes last and month lengths follow one formula. Day
// 25569 gives z 719468, era 4, doe 135080, yoe 369, doy 306 and mp 10, which is 1 January; January
// and February belong to the next civil year, hence 1970.
TCivilDate CivilFromDay(std::int64_t day) {
    const std::int64_t z = day - UnixEpochDay + 719468;
    const std::int64_t era = FloorDiv(z, 146097);
    const std::int64_t doe = z - era * 146097;
    const std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const std::int64_t mp = (5 * doy + 2) / 153;
    const int d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    const int m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    const int y = static_cast<int>(yoe + era * 400 + (m <= 2 ? 1 : 0));
    return {y, m, d};
}

// The inverse of CivilFromDay, with the same March-based year. It does not check its arguments;
// EncodeDate does that beforehand.
std::int64_t DayFromCivil(int year, int month, int day) {
    const std::int64_t y = year - (month <= 2 ? 1 : 0);
    const std::int64_t era = FloorDiv(y, 400);
    const std::int64_t yoe = y - era * 400;
    const std::int64_t mp = month > 2 ? month - 3 : month + 9;
    const std::int64_t doy = (153 * mp + 2) / 5 + day - 1;
    const std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468 + UnixEpochDay;
}

int DaysInMonth(int year, int month) {
    static const int days[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // A month out of range gives 0 days, so no day number can pass a check against it.
    if (month < 1 || month > 12) return 0;
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return days[month - 1] + (month == 2 && leap ? 1 : 0);
}

// Adding 7 lifts the negative remainder of days before 1899-12-30, and 6 is Saturday's number: day
// 0 gives 6, day -1 gives 12 % 7 = 5, Friday.
int DayOfWeek(std::int64_t day) {
    // 1899-12-30 was a Saturday.
    return static_cast<int>(((day % 7) + 7 + 6) % 7);
}

}  // namespace rtl
