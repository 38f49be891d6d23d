#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "foundation/util/text_format.h"
#include "foundation/util/time_format.h"

// Text and arithmetic for each of the four number types. What they share:
//   ToStringWithComma   the nearest whole number with thousands separators.
//   ToStringTextShort   shortened by a preset (none: as above), optionally set into the "{0}" of a format.
//   SafeAdd             a sum that stops at the type's largest value.
//   SafeMoneyAdd        a sum that also stops at 0 for a loss.
//   GetProgress         where `current` lies between `min` and `max`, from 0 to 1.

namespace halvek {

namespace IntExtensions {

std::string ToStringWithComma(int value);
std::string ToStringTextShort(int value, const TextFormat* argTextFormat,
                              std::string_view argFixFormat = "{0}");
std::string ToStringKorean(int value);
std::string RemainSecondsToString(int value, const TimeFormat& format = TimeFormat::Default);
std::string FromSecondsToText(int value, const TimeFormat& format = TimeFormat::Default);

int Digits(int n);
constexpr bool IsEven(int iValue) {
    return (iValue & 1) == 0;
}
float GetProgress(int current, int min, int max);
int SafeAdd(int a, int b);
int SafeMoneyAdd(int a, int b);

/// These wrap when they outgrow 64 bits.
std::int64_t nCr(int n, int r);
std::int64_t nPr(int n, int r);
std::int64_t Factorial(int i);
std::int64_t FactorialDivision(int topFactorial, int divisorFactorial);

/// The chance that `argPickCount` cards from a deck with `argWantCount` wanted ones hold exactly
/// `argNeedCount` of those. Needing none counts as certain.
float GetProbability(int argWantCount, int argNeedCount, int argDeckCount, int argPickCount);

} // namespace IntExtensions

namespace LongExtensions {

std::string ToStringWithComma(std::int64_t value);
std::string ToStringTextShort(std::int64_t value, const TextFormat* argTextFormat,
                              std::string_view argFixFormat = "{0}");
/// "1억2345만6789"
std::string ToStringKorean(std::int64_t value);
/// "1.2억"
std::string ToStringKoreanShort(std::int64_t value, bool bCeil, int iPrecision);
std::string FromSecondsToText(std::int64_t value, const TimeFormat& format = TimeFormat::Default);

int Digits(std::int64_t n);
std::int64_t SafeAdd(std::int64_t a, std::int64_t b);
std::int64_t SafeMoneyAdd(std::int64_t a, std::int64_t b);

} // namespace LongExtensions

namespace FloatExtensions {

std::string ToStringWithComma(float value);
std::string ToStringTextShort(float value, const TextFormat* argTextFormat,
                              std::string_view argFixFormat = "{0}");

std::string ToText(int iDays, int iHours, int iMinutes, float fSeconds,
                   const TimeFormat& format = TimeFormat::Default);
/// A unit is split off only above its size, so a countdown shows "60" between "01:01" and "59".
std::string RemainSecondsToText(float value, const TimeFormat& format = TimeFormat::Default);
/// Rounded up, and never below 0.
int RemainSecondsToInt(float value);

/// 1 when the range is empty.
float GetProgress(float current, float min, float max);
float SafeAdd(float a, float b);
float SafeMoneyAdd(float a, float b);
/// The same direction as an angle from -180 to 180 degrees.
float MakeMinAngle(float value);

} // namespace FloatExtensions

namespace DoubleExtensions {

std::string ToStringWithComma(double value);
std::string ToStringTextShort(double value, const TextFormat* argTextFormat,
                              std::string_view argFixFormat = "{0}");
int RemainSecondsToInt(double value);

/// 0 when the range is empty.
float GetProgress(double current, double min, double max);
double SafeAdd(double a, double b);
double SafeMoneyAdd(double a, double b);

} // namespace DoubleExtensions
} // namespace halvek
