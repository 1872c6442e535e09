// The three kinds of cosmetic item, each with its picker, its unlock counter
// and its stored choice, as the player's records keep them (user_data.h).
#pragma once

#include "records/user_data.h"

namespace tp {

enum class Cosmetic { CardFace, BackGround, CardBack };

// The highest index of `kind` the rewards have unlocked.
int CosmeticCounter(const UserData& records, Cosmetic kind);
// The stored choice of `kind`, and choosing another.
int CosmeticChoice(const UserData& records, Cosmetic kind);
void SetCosmeticChoice(UserData& records, Cosmetic kind, int index);

}  // namespace tp
