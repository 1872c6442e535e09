// Each cosmetic kind on its own keys of the player's records.
#include "arcade/cosmetic_records.h"

namespace tp {

// Turns a cosmetic kind into the matching getter or setter of UserData, so that callers can work
// with the kind alone. The functions keep no state, and each call goes straight to the records.
int CosmeticCounter(const UserData& records, Cosmetic kind) {
    switch (kind) {
        case Cosmetic::CardFace:
            return records.GetCardFaceNum();
        case Cosmetic::BackGround:
            return records.GetBGNum();
        case Cosmetic::CardBack:
            return records.GetCardPackNum();
    }
    // Reached only by a value outside the three enumerators, which then counts as 0.
    return 0;
}

int CosmeticChoice(const UserData& records, Cosmetic kind) {
    switch (kind) {
        case Cosmetic::CardFace:
            return records.GetCardFace();
        case Cosmetic::BackGround:
            return records.GetBackGround();
        case Cosmetic::CardBack:
            return records.GetCardBack();
    }
    return 0;
}

// A value outside the three kinds writes nothing.
void SetCosmeticChoice(UserData& records, Cosmetic kind, int index) {
    switch (kind) {
        case Cosmetic::CardFace:
            return records.SetCardFace(index);
        case Cosmetic::BackGround:
            return records.SetBackGround(index);
        case Cosmetic::CardBack:
            return records.SetCardBack(index);
    }
}

}  // namespace tp
