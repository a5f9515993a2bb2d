#pragma once
// Run-time library: exceptions, date-time values and their formatting.
#include <array>
#include <cstdint>
#include <functional>
#include <string>

using Word = std::uint16_t;

// ---- Exceptions -----------------------------------------------------------
// The platform's exception classes. They deliberately do not derive from
// std::exception: code that drops "our" exceptions must let others pass.
class Exception {
public:
    explicit Exception(std::wstring message) : FMessage(std::move(message)) {}
    virtual ~Exception() = default;
    const std::wstring& Message() const { return FMessage; }

private:
    std::wstring FMessage;
};

class EOutOfResources : public Exception {
    using Exception::Exception;
};
class EReadError : public Exception {
    using Exception::Exception;
};
class EConvertError : public Exception {
    using Exception::Exception;
};
class EInvalidOperation : public Exception {
    using Exception::Exception;
};
class EDdeError : public Exception {
    using Exception::Exception;
};
// A failed Win32 call; the message carries the system's text for the error.
class EOSError : public Exception {
public:
    EOSError(std::wstring message, unsigned long code)
        : Exception(std::move(message)), FErrorCode(code) {}
    unsigned long ErrorCode() const { return FErrorCode; }

private:
    unsigned long FErrorCode;
};
// Raises EOSError for GetLastError() with the given context.
[[noreturn]] void RaiseLastOSError(const std::wstring& context = L"");

// ---- Date-time values ------------------------------------------------------
// Days since 30 December 1899; the fraction is the time of day.
using TDateTime = double;
using TTime = TDateTime;
using TDate = TDateTime;

constexpr std::int64_t MSecsPerDay = 86400000;

// The local date and time, to the millisecond. Tests may replace the clock;
// an empty function restores the system clock.
TDateTime Now();
void SetNowFunction(std::function<TDateTime()> now);

TDateTime EncodeDate(Word year, Word month, Word day);           // EConvertError if invalid
TDateTime EncodeTime(Word hour, Word min, Word sec, Word msec);  // EConvertError if invalid
TDateTime EncodeDateTime(Word year, Word month, Word day, Word hour, Word min, Word sec, Word msec);
void DecodeDate(TDateTime value, Word& year, Word& month, Word& day);
void DecodeTime(TDateTime value, Word& hour, Word& min, Word& sec, Word& msec);
Word DayOf(TDateTime value);  // day of the month, 1 to 31
// Adds on whole milliseconds: round(value * MSecsPerDay) + msecs, back to days.
TDateTime IncMilliSecond(TDateTime value, std::int64_t msecs);

// ---- Format settings ---------------------------------------------------------
struct TFormatSettings {
    wchar_t DateSeparator = L'/';
    wchar_t TimeSeparator = L':';
    std::wstring ShortDateFormat;
    std::wstring LongDateFormat;
    std::wstring ShortTimeFormat;
    std::wstring LongTimeFormat;
    std::wstring TimeAMString;
    std::wstring TimePMString;
    // Names of the locale (index 0: January, Sunday); FormatDateTime reads an
    // empty one as the English name.
    std::array<std::wstring, 12> ShortMonthNames;
    std::array<std::wstring, 12> LongMonthNames;
    std::array<std::wstring, 7> ShortDayNames;
    std::array<std::wstring, 7> LongDayNames;

    // The settings of a Windows locale (LOCALE_USER_DEFAULT = 0x0400).
    static TFormatSettings Create(unsigned long locale = 0x0400);
};

// Loaded from the user's locale at start; tests may set its fields.
extern TFormatSettings FormatSettings;

// Delphi-style patterns: d dd ddd dddd m mm mmm mmmm yy yyyy h hh n nn s ss z zzz
// t tt am/pm a/p ampm c, '/' and ':' as the separators, quoted text kept as is.
std::wstring FormatDateTime(const std::wstring& format, TDateTime value,
                            const TFormatSettings& settings = FormatSettings);
// The time in the long time format.
std::wstring TimeToStr(TDateTime value, const TFormatSettings& settings = FormatSettings);
