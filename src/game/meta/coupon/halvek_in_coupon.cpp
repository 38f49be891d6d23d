/*
 * Decides which coupon row accepts a typed code and what that row gives. A row can match by a
 * ten-place pattern or by a fixed text, and the search skips the groups its caller excludes.
 * Patterns are compared as decoded characters, fixed codes as bytes.
 */
#include "game/meta/coupon/halvek_in_coupon.h"

#include <algorithm>

#include "engine/text/utf8.h"
#include "game/data/tables/halvek_char_normal.h"

namespace halvek {
namespace {

bool IsDecimalDigit(char32_t character) {
    return character >= U'0' && character <= U'9';
}

char LowerAscii(char character) {
    return character >= 'A' && character <= 'Z' ? static_cast<char>(character - 'A' + 'a') : character;
}

UnitAmount SoldiersOrNothing(int characterId, int count) {
    // An unknown soldier or a count of 0 or less becomes the empty amount, so callers can pass
    // both slots on without checking the table.
    return HalvekCharNormal::GetData(characterId) && count > 0 ? UnitAmount{characterId, count}
                                                               : UnitAmount::empty;
}

} // namespace

void JsonForm<PatternChar>::Read(PatternChar& character, const Json& json, JsonReader&) {
    const std::u32string text = DecodeUtf8(json.AsString());
    // The length is counted after decoding, so one character of several UTF-8 bytes is accepted.
    if (text.size() > 1) throw JsonError("expected one character");
    character.value = text.empty() ? 0 : text.front();
}

void HalvekInCoupon::Describe(Fields<HalvekInCoupon>& fields) {
    HALVEK_FIELDS(fields, Key, Group, v1, v2, v3, v4, v5, v6, v7, v8, v9, v10, NoRandomValue,
                  Reward_PriceType_1, Reward_PriceCount_1, Reward_PriceType_2, Reward_PriceCount_2,
                  Reward_UnitID_1, Reward_UnitCount_1, Reward_UnitID_2, Reward_UnitCount_2);
}

void HalvekInCoupon::LoadTable() {
    if (!isLoaded) Load("HalvekInCoupon");
}

std::shared_ptr<HalvekInCoupon> HalvekInCoupon::GetValidCoupon(const std::string& argCoupon,
                                                               std::span<const int> argExceptionGroups) {
    for (const auto& [key, row] : Table()) {
        if (std::ranges::count(argExceptionGroups, row->groupID()) > 0) continue;
        if (row->IsValid(argCoupon) || row->IsValidFixed(argCoupon)) return row;
    }
    return nullptr;
}

bool HalvekInCoupon::CheckCharacter(char32_t argKey, char32_t argInput) {
    // The condition covers both tests before the `?`. A key of '7' accepts '3' but not 'A', while
    // a key of 'A' accepts 'A' and refuses 'a'.
    return argKey == 0 || IsDecimalDigit(argKey) ? IsDecimalDigit(argInput) : argInput == argKey;
}

bool HalvekInCoupon::IsValid(const std::string& code) const {
    const std::array pattern = {v1, v2, v3, v4, v5, v6, v7, v8, v9, v10};
    // Without this, ten null places would accept any code that begins with ten digits.
    if (std::ranges::none_of(pattern, &PatternChar::value)) return false;

    // Anything after the tenth character is ignored. A shorter code fails because `equal` also
    // compares the lengths.
    const std::u32string examined = DecodeUtf8(code).substr(0, pattern.size());
    return std::ranges::equal(pattern, examined, &CheckCharacter, &PatternChar::value);
}

bool HalvekInCoupon::IsValidFixed(const std::string& code) const {
    // An empty code would otherwise equal the empty text of a row that has no fixed code. Both
    // sides are lowered, but only for A to Z.
    return !code.empty() && std::ranges::equal(code, NoRandomValue, {}, &LowerAscii, &LowerAscii);
}

std::array<CurrencyAmount, 2> HalvekInCoupon::moneyRewards() const {
    return {{{Reward_PriceType_1, Reward_PriceCount_1}, {Reward_PriceType_2, Reward_PriceCount_2}}};
}

std::array<UnitAmount, 2> HalvekInCoupon::unitRewards() const {
    return {SoldiersOrNothing(Reward_UnitID_1, Reward_UnitCount_1),
            SoldiersOrNothing(Reward_UnitID_2, Reward_UnitCount_2)};
}

} // namespace halvek
