#pragma once
// The text ids the floater styles name: the caption and amount-line formats of the payment
// floaters and the amount format of the generic style. Every language must define each.
// At global scope, so any test can name it unqualified.

#include <string>
#include <vector>

inline const std::vector<std::string> kFloaterTextIds = {
    "DELIVER_FULL_ORDER",
    "DELIVER_FULL_ORDER_FMT",
    "DELIVER_COMBO",
    "DELIVER_COMBO_FMT",
    "DELIVER_COMBO_EXTRA_FMT",
    "QUICK_BONUS",
    "QUICK_BONUS_FMT",
    "CHECKOUT_FMT",
    "CHECKOUT_TIP_FMT",
    "CHECKOUT_CHOICE_TIP",
    "CHECKOUT_CHOICE_TIP_BONUS_FMT",
    "CHECKOUT_COMBO",
    "CHECKOUT_COMBO_FMT",
    "EVENT_SCORE_ALL_DONE_FMT",
};
