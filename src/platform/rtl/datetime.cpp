// Encoding, decoding and stepping date-time values on whole milliseconds.
#include <cmath>

#include "rtl/datetime_split.h"
#include "rtl/sysutils.h"

using namespace rtl;

// Throws EConvertError for a date that does not exist: 29 February 1900 fails because DaysInMonth
// gives 28. The result is a whole number, midnight of that day; 1 January 1970 gives 25569.
TDateTime EncodeDate(Word year, Word month, Word day) {
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 ||
        day > DaysInMonth(year, month))
        throw EConvertError(L"Invalid argument to date encode");
    return static_cast<double>(DayFromCivil(year, month, day));
}

// Accepts 00:00:00.000 to 23:59:59.999 only, so the result stays below 1. 06:00 is 21600000 ms,
// which gives 0.25.
TDateTime EncodeTime(Word hour, Word min, Word sec, Word msec) {
    if (hour > 23 || min > 59 || sec > 59 || msec > 999)
        throw EConvertError(L"Invalid argument to time encode");
    return JoinDateTime(0, ((hour * 60 + min) * 60 + sec) * std::int64_t{1000} + msec);
}

TDateTime EncodeDateTime(Word year, Word month, Word day, Word hour, Word min, Word sec,
                         Word msec) {
    const auto date = static_cast<std::int64_t>(EncodeDate(year, month, day));
    // The time goes back to whole milliseconds because it cannot simply be added to the date:
    // before day 0 the fraction counts away from zero. Day -1 at 06:00 is -1.25, not -0.75.
    const auto time = std::llround(EncodeTime(hour, min, sec, msec) * MSecsPerDay);
    return JoinDateTime(date, time);
}

void DecodeDate(TDateTime value, Word& year, Word& month, Word& day) {
    const TDaySplit s = SplitDateTime(value);
    // An impossible date reads as 0/0/0 rather than throwing.
    if (!s.Valid) {
        year = month = day = 0;
        return;
    }
    const TCivilDate c = CivilFromDay(s.Day);
    year = static_cast<Word>(c.Year);
    month = static_cast<Word>(c.Month);
    day = static_cast<Word>(c.Day);
}

void DecodeTime(TDateTime value, Word& hour, Word& min, Word& sec, Word& msec) {
    const TDaySplit s = SplitDateTime(value);
    const std::int64_t ms = s.Valid ? s.MSec : 0;
    hour = static_cast<Word>(ms / 3600000);
    min = static_cast<Word>(ms / 60000 % 60);
    sec = static_cast<Word>(ms / 1000 % 60);
    msec = static_cast<Word>(ms % 1000);
}

Word DayOf(TDateTime value) {
    Word y, m, d;
    DecodeDate(value, y, m, d);
    return d;
}

TDateTime IncMilliSecond(TDateTime value, std::int64_t msecs) {
    // Values too large for the millisecond count, infinities and NaN get plain floating-point
    // addition.
    if (!std::isfinite(value) || std::fabs(value) > 1e7)
        return value + static_cast<double>(msecs) / MSecsPerDay;
    std::int64_t total;
    if (value >= 0) {
        total = std::llround(value * MSecsPerDay);
    } else {
        // The date part counts back, the time forward from that date's midnight.
        const double whole = std::trunc(value);
        // Puts the value on a continuous millisecond line: -1.25 becomes -86400000 + 21600000 =
        // -64800000, so the step can cross day 0 by simple addition.
        total = static_cast<std::int64_t>(whole) * MSecsPerDay +
                std::llround(std::fabs(value - whole) * MSecsPerDay);
    }
    total += msecs;
    if (total >= 0) return static_cast<double>(total) / MSecsPerDay;
    std::int64_t day = total / MSecsPerDay;
    std::int64_t ms = total % MSecsPerDay;
    // Division truncates towards zero, so a negative remainder borrows a day: -64800000 gives day
    // 0 and -64800000 ms, then day -1 and 21600000 ms.
    if (ms < 0) {
        --day;
        ms += MSecsPerDay;
    }
    return JoinDateTime(day, ms);
}
